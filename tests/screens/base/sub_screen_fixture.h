// Drives one sub-screen as the base menu does, frame by frame: the pointer and buttons
// sampled into the mouse state, the wheel added to the scroll, Update, a right click that
// is still unconsumed closing the screen, then the draw into a fresh frame of the log.
// Content is made directly in the run's database; fonts, icons and the two menu sounds
// are stand-ins.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "data/player/player_data.h"
#include "data/tables/database.h"
#include "rules/scenario/global_state.h"
#include "screens/base/edit.h"
#include "screens/common/sound_manager.h"
#include "screens/panels/panels_fixture.h"

class SubScreenTest : public PanelTest {
  protected:
    SubScreenTest() {
        GameAssets& a = Assets();
        a.main = {kit::CreateFont("f", 20, 5), 20};
        a.large = {kit::CreateFont("f", 28, 5), 28};
        for (int i = 0; i < 4; ++i)
            LoadIcon(a.level_icons[size_t(i)], "lv_" + std::to_string(i), 24);
        LoadIcon(a.icon_blank, "blank", 24);
        LoadIcon(a.middle_icon, "middle", 24);
        for (const char* name : {"select", "cancel"}) {
            const std::string path = std::string(name) + ".wav";
            WriteFile(path, Wav());
            Sounds().RegisterSound(path, name, kEffect, 255, true);
        }
    }

    // ---- Content --------------------------------------------------------------------

    static AttackDef& MakeAttack(int n, const char* name, int kind, int level, int weight,
                                 int price = 100) {
        AttackDef& a = Db().attacks[size_t(n)];
        a.number = n;
        a.name = kit::ToSjis(name);
        a.weapon_kind = kind;
        a.attribute = kind;
        a.level = level;
        a.weight = weight;
        a.price = price;
        return a;
    }
    // A job with the weight limit and the level limit `level` for every weapon kind.
    static JobDef& MakeJob(int n, const char* name, int weight, int level = 4, int price = 100) {
        JobDef& j = Db().jobs[size_t(n)];
        j.number = n;
        j.name = kit::ToSjis(name);
        j.ap = 8;
        j.ap_plus = 4;
        j.move_cost = 2;
        j.weight_capacity = weight;
        j.level_limits.fill(level);
        j.icon_kinds = {0, -1};
        j.price = price;
        return j;
    }
    static PersonDef& MakePerson(int n, const char* name) {
        PersonDef& p = Db().persons[size_t(n)];
        p.number = n;
        p.name = kit::ToSjis(name);
        return p;
    }
    // Party slot `slot` holds person `person` with job `job` and the three attack numbers.
    static BattleUnit& MakeMember(int slot, int person, int job, std::array<int, 3> attacks) {
        BattleUnit& unit = Player().party[size_t(slot)];
        unit = BattleUnit{};
        unit.person = Db().Person(person);
        unit.job = Db().Job(job);
        for (size_t i = 0; i < 3; ++i) unit.attacks[i].number = attacks[i];
        BuildUnit(unit);
        return unit;
    }
    static void Own(std::initializer_list<int> attacks) {
        for (int n : attacks) Player().AddOwnedAttack(Db().attacks[size_t(n)]);
    }
    static void OwnJobs(std::initializer_list<int> jobs) {
        for (int n : jobs) Player().AddOwnedJob(Db().jobs[size_t(n)]);
    }
    // Names of the warehouse slots in order, "-" for an empty slot, up to the last filled.
    static std::string Warehouse() {
        std::string out;
        int last = -1;
        const auto& slots = Player().owned_attacks;
        for (int i = 0; i < kOwnedSlots; ++i)
            if (slots[size_t(i)]) last = i;
        for (int i = 0; i <= last; ++i) {
            if (i) out += ",";
            out += slots[size_t(i)] ? kit::ToUtf8(slots[size_t(i)]->name) : "-";
        }
        return out;
    }

    // ---- Driving --------------------------------------------------------------------

    // Opens the screen as the base menu does in the frame the item is clicked: Open, then
    // that frame's draw.
    void Open(std::unique_ptr<EDIT> screen) {
        screen_ = std::move(screen);
        closed_ = false;
        menu_.state = 0;
        menu_.hovered_row = -1;
        menu_.selection_valid = false;
        screen_->Open(menu_);
        ClearLog();
        DrawSubScreen(*screen_, menu_);
    }
    void Frame(int x, int y, int buttons = 0, int wheel = 0) {
        MouseState& m = Global().mouse;
        m.moved = m.x != x || m.y != y;
        m.x = x;
        m.y = y;
        m.left = NextButtonState(m.left, buttons & kit::kMouseLeft);
        m.middle = NextButtonState(m.middle, buttons & kit::kMouseMiddle);
        m.right = NextButtonState(m.right, buttons & kit::kMouseRight);
        m.wheel = wheel;
        menu_.scroll += wheel;
        screen_->Update(menu_);
        if (menu_.state < 0 || (menu_.state == 0 && ClickedOnly(m, kRight))) closed_ = true;
        ClearLog();
        DrawSubScreen(*screen_, menu_);
    }
    // Points at (x, y) for a frame, so that the next click acts on what was drawn there.
    void Hover(int x, int y) { Frame(x, y); }
    void Click(int x, int y, int button = kit::kMouseLeft) {
        Frame(x, y);
        Frame(x, y, button);
        Frame(x, y);
    }
    void Wheel(int steps) {
        for (int i = 0; i < (steps < 0 ? -steps : steps); ++i)
            Frame(Global().mouse.x, Global().mouse.y, 0, steps < 0 ? -1 : 1);
    }

    int Plays(const std::string& name) {
        int n = 0;
        for (const auto& e : game_.Backend().SoundEvents())
            if (e.kind == kit::SoundEvent::Kind::Play && Sounds().NameOf(e.sound) == name)
                ++n;
        return n;
    }

    SubScreenState menu_;
    std::unique_ptr<EDIT> screen_;
    bool closed_ = false;

  private:
    // A WAV header the headless backend can time.
    static std::string Wav() {
        std::string w = "RIFF\x24\x00\x00\x00WAVEfmt ";
        w += std::string(
            "\x10\x00\x00\x00\x01\x00\x01\x00\x44\xAC\x00\x00\x88\x58\x01\x00\x02\x00\x10\x00", 20);
        w += std::string("data\x88\x58\x01\x00", 8);
        return w;
    }
};
