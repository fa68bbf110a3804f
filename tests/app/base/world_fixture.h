// The world scene through the real frame loop: a small content tree (world places, the
// two map pictures, marker sheets, a few sounds), the run started and switched to the
// world, helpers that click menu rows and count the effects played.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/fixed_time.h"
#include "common/temp_dir.h"
#include "data/player/player_data.h"
#include "data/player/save_slots.h"
#include "data/tables/database.h"
#include "data/tables/place_marker.h"
#include "kit/image_header.h"
#include "kit/sjis.h"
#include "rules/scenario/global_state.h"
#include "screens/common/assets.h"
#include "screens/common/sound_manager.h"
#include "screens/scenes/world_scene.h"
#include "support/headless_game.h"

// Places by world-table row: three overlapping near (300, 200), the base town apart.
inline constexpr const char* kWorldTable =
    "北の森,300,200\r\n南の丘,310,200\r\n西の湖,305,200\r\nノルテイン,500,300\r\n";

class WorldTest : public ::testing::Test {
protected:
    WorldTest() {
        WriteFile("data/csv/sn/bgi.csv", kit::ToSjis("村\r\n"));  // the icons are prepared with it
        WriteFile("data/csv/wr/world.csv", kit::ToSjis(kWorldTable));
        WriteFile("data/graph/wr/world_0.png", kit::EncodeSolidPng(800, 600, 0x204020));
        WriteFile("data/graph/wr/world_1.png", kit::EncodeSolidPng(800, 600, 0x402020));
        WriteFile("data/graph/sn/酒場.jpg", kit::EncodeSolidPng(800, 600, 0x403020));
        for (int i = 0; i < 4; ++i)  // 5 x 4 frames of 32 x 32
            WriteFile("data/graph/wr/ic_" + std::to_string(i) + ".png", kit::EncodeSolidPng(160, 128, 0));
    }

    // Starts the run with the sounds the menus play and a fixed clock for the saves.
    void StartRun() {
        ASSERT_EQ(game_.Start(), 1);
        for (const char* name : {"select", "cancel", "world"}) {
            const std::string path = std::string("data/audio/") + name + ".wav";
            WriteFile(path, "RIFF....WAVE");
            const bool music = std::string_view(name) == "world";
            Sounds().RegisterSound(path, name, music ? kMusic : kEffect, 255, true);
        }
        Saves().clock = FixedTime;
    }

    // Starts the run and enters the world; `prepare` runs on the loaded data first.
    template <typename Prepare>
    void Enter(Prepare prepare) {
        StartRun();
        prepare();
        RequestScene(SceneId::World);
        game_.MoveTo(700, 590);  // away from the list and the map
        game_.RunFrames(2);
        ASSERT_EQ(Scene(), SceneId::World);
        game_.Backend().ClearSoundEvents();
    }
    void Enter() {
        Enter([] {});
    }

    SceneId Scene() { return game_.Loop().Manager()->Current()->Id(); }
    SceneId Pending() { return game_.Loop().Manager()->Pending(); }
    WORLD& World() { return *static_cast<WORLD*>(game_.Loop().Manager()->Current()); }
    BaseMenu& Menu() { return World().Menu(); }

    // Clicks and gives the frames for the click to reach the scene.
    void ClickAt(int x, int y, int button = kit::kMouseLeft) {
        game_.Click(x, y, button);
        game_.RunFrames(3);
    }
    void ClickRow(int row) { ClickAt(40, 63 + 18 * row + 5); }
    // A click on a save slot row, the pointer resting on it first as a player's does (a
    // click acts on what was drawn as selectable in the frame before).
    void ClickSlot(int slot, int button = kit::kMouseLeft) {
        game_.MoveTo(100, 57 + 28 * slot + 5);
        game_.RunFrames(2);
        ClickAt(100, 57 + 28 * slot + 5, button);
    }
    void RightClick() { ClickAt(700, 590, kit::kMouseRight); }

    int Played(std::string_view name) {
        int n = 0;
        for (const kit::SoundEvent& e : game_.Backend().SoundEvents())
            n += e.kind == kit::SoundEvent::Kind::Play && Sounds().NameOf(e.sound) == name;
        return n;
    }
    kit::Color ColourOf(std::string_view utf8) {
        const kit::DrawCall* call = game_.FindText(utf8);
        return call ? call->color : 0xDEAD;
    }
    // A slot holding a game at a chapter, in a mode.
    static void FillSlot(int slot, int story_progress, int difficulty) {
        SaveSlot& s = *Saves().Slot(slot);
        s.label = "2025/12/24 18:30:00";
        s.story_progress = story_progress;
        s.difficulty = difficulty;
    }
    // The stage a place offers, by its UTF-8 name.
    static void Offer(std::string_view name, int stage) { OfferStage(*Db().Place(kit::ToSjis(name)), stage); }
    // A party member with a name.
    static BattleUnit& AddMember(int slot, std::string_view name) {
        BattleUnit& m = Player().party[static_cast<size_t>(slot)];
        m.id = slot;
        m.name = kit::ToSjis(name);
        return m;
    }

    TempDir dir_;
    HeadlessGame game_;
};
