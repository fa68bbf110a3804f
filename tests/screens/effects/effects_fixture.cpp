/*
 * Sets up a headless battle in which one attack effect can be stepped frame by frame. The
 * constructor writes solid grey PNGs for every effect sheet, loads the effect pictures, registers
 * one WAV per effect sound, adds a person and job, then builds the Arena and registers the effects
 * into its battle state. Launch defines attack 0, places both units, starts the arena and launches
 * the attack, then forces the attack phase at step 0. Frame runs one animation step and returns
 * its draw calls, and RunToEnd repeats Frame until step 9.
 */
#include "screens/common/sound_manager.h"
#include "screens/effects/effects_fixture.h"

#include "kit/image_header.h"
#include "rules/scenario/global_state.h"
#include "screens/common/assets.h"
#include "screens/effects/effect_catalogue.h"

using namespace battle_test;

namespace effects_test {

namespace {

// A WAV header that the headless backend times as one second.
std::string Wav() {
    std::string w = "RIFF\x24\x00\x00\x00WAVEfmt ";
    // Passing the byte count keeps the zero bytes inside the literal, which a plain const char*
    // conversion would stop at.
    w += std::string(
        "\x10\x00\x00\x00\x01\x00\x01\x00\x44\xAC\x00\x00\x88\x58\x01\x00\x02\x00\x10\x00", 20);
    w += std::string("data\x88\x58\x01\x00", 8);
    return w;
}

// The picture is columns * frame by rows * frame pixels; for example a 10 by 6 sword sheet with
// kCutFrame 6 is 60 by 36.
void Sheet(SpriteSheet& sheet, const std::string& path, int columns, int rows, int frame) {
    WriteFile(path, kit::EncodeSolidPng(columns * frame, rows * frame, 0x808080));
    sheet.Set(path, columns, rows, false);
}

}  // namespace

EffectFixture::EffectFixture() {
    GameAssets& a = Assets();
    // Sword and cross sheets are indexed by effect variant, 0 to 7.
    for (int i = 0; i < 8; ++i) {
        Sheet(a.sword_effects[size_t(i)], "ef/sword_" + std::to_string(i) + ".png", 10, 6,
              kCutFrame);
        Sheet(a.cross_effects[size_t(i)], "ef/cross_" + std::to_string(i) + ".png", 10, 6,
              kCutFrame);
    }
    // Only two spear sheets exist, so Thrust cases must use variant 0 or 1.
    for (int i = 0; i < 2; ++i)
        Sheet(a.spear_effects[size_t(i)], "ef/spear_" + std::to_string(i) + ".png", 7, 6,
              kSpearFrame);
    Sheet(a.blow_effect, "ef/blow.png", 5, 2, kSmallFrame);
    Sheet(a.bite_effect, "ef/bite.png", 5, 2, kSmallFrame);
    Sheet(a.ice_effect, "ef/ice.png", 5, 2, kSmallFrame);
    Sheet(a.bomb_effect, "ef/bomb.png", 3, 3, kSmallFrame);
    Sheet(a.light_effect, "ef/light.png", 8, 1, kSmallFrame);
    // Nine alchemy sheets, indexed by variant; the catalogue test uses variant 7.
    for (int i = 0; i < 9; ++i)
        Sheet(a.alchemy_effects[size_t(i)], "ef/alchemy_" + std::to_string(i) + ".png", 10, 1,
              kSmallFrame);
    // Runs only after every sheet above has been written and set.
    LoadEffectPictures();
    // Twelve sound names; several kinds share one, for example Cross plays "slash" and Light and
    // Alchemy play "shoot", so no separate file is registered for them.
    for (const char* name : {"shoot", "rapid", "laser", "blast", "cannon", "crash", "slash",
                             "sword", "thrust", "bite", "freeze", "lay"}) {
        WriteFile(std::string("se/") + name + ".wav", Wav());
        ::Sounds().RegisterSound(std::string("se/") + name + ".wav", name, kEffect, 255, true);
    }
    AddPerson(0, 10);
    AddJob(0, 40, 10, 5, 2, 1, Ring(1, 1));
    arena_ = std::make_unique<Arena>();
    // Fills the battle state's setup and player maps that the catalogue test counts.
    RegisterEffects(B());
}

EffectFixture::~EffectFixture() {
    // The arena, and with it the battle state, is destroyed before the effect pictures are
    // released.
    arena_.reset();
    ReleaseEffectPictures();
}

void EffectFixture::Launch(const std::string& effect, int variant, int facing, CellPattern range,
                           CellPattern area, int target_x, int target_y,
                           std::initializer_list<SpecialCode> specials) {
    AttackDef& attack = AddAttack(0, 10, 1, 1, std::move(range), std::move(area));
    attack.effect_name = effect;
    attack.effect_variant = variant;
    if (specials.size() > 0) SetSpecials(attack, specials);
    // The attacker always stands on (8, 12), so every expected pixel position in the tests is
    // measured from that cell.
    BattleUnit& attacker = arena_->Place(kSideParty, 0, 0, {0}, 8, 12, facing);
    arena_->Place(kSideEnemy, 0, 0, {0}, target_x, target_y);
    arena_->Start();
    // The launch uses the unit as stored in the party list, not the reference returned by Place.
    BattleUnit& unit = B().units[kSideParty][0];
    (void)attacker;
    B().LaunchAttack(unit, 0, target_x, target_y, false);
    // Phase and step are set after LaunchAttack, so the first Frame starts the effect from step 0.
    B().phase = kPhaseAttack;
    B().effect.step = 0;
}

const std::vector<kit::DrawCall>& EffectFixture::Frame() {
    B().AnimationStep();
    kit::ClearScreen();
    // Returns the log's last frame as it stands after the screen clear.
    return game_.Log().LastFrame();
}

int EffectFixture::RunToEnd(int limit) {
    int frames = 0;
    // Stops at step 9 or after `limit` frames; the count excludes any frames run before the call.
    while (B().effect.step < 9 && frames < limit) {
        Frame();
        ++frames;
    }
    return frames;
}

// Keeps the matching calls in their drawn order, so tests can index layers and pictures by
// position.
std::vector<kit::DrawCall> Only(const std::vector<kit::DrawCall>& calls, kit::DrawCall::Kind kind) {
    std::vector<kit::DrawCall> out;
    for (const auto& c : calls)
        if (c.kind == kind) out.push_back(c);
    return out;
}

}  // namespace effects_test
