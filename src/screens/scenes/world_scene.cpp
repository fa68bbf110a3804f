#include "screens/scenes/world_scene.h"

#include <string>

#include "data/player/player_data.h"
#include "data/player/save_slots.h"
#include "rules/scenario/global_state.h"
#include "rules/scenario/script_phases.h"
#include "screens/common/assets.h"
#include "screens/common/sound_manager.h"

namespace {

// From this chapter on the world has changed: the second map, and the base town on it.
constexpr int kSecondMapChapter = 25;
// Free (1000..) and extra (2000..) stages keep the world's music playing into the battle.
constexpr int kFirstNonStoryStage = 50;

int MapNumberFor(int story_progress) { return story_progress >= kSecondMapChapter ? 1 : 0; }

void SetBackground(kit::Handle picture) {
    ScriptState& script = Global().script;
    script.background = picture;
    script.background_x = 0;
    script.background_y = 0;
}

}  // namespace

WORLD::WORLD() : BASESCENE(SceneId::World) {
    Saves().story_loaded = [this](int story_progress) { StoryLoaded(story_progress); };
}

WORLD::~WORLD() {
    Saves().story_loaded = nullptr;
    GameAssets& a = Assets();
    // The pictures go with the scene: the next scene must not draw a released handle.
    ScriptState& script = Global().script;
    if (script.background == backgrounds_.map || script.background == backgrounds_.tavern)
        script.background = 0;
    kit::DeletePicture(backgrounds_.map);
    a.tavern.Release();
    for (SpriteSheet& sheet : a.world_markers) sheet.Release();
    if (Player().current_stage < kFirstNonStoryStage) Sounds().UnloadCurrentMusic();
}

void WORLD::Initialize() {
    GameAssets& a = Assets();
    PlayerData& player = Player();
    LoadMap(player.story_progress);
    a.tavern.Load();
    backgrounds_.tavern = a.tavern.Frame(0);
    for (SpriteSheet& sheet : a.world_markers) sheet.Load();
    SetBackground(backgrounds_.map);
    // A member kept from one sortie by a script (AP -1) is free again.
    for (BattleUnit& member : player.party)
        if (!member.Empty()) member.ap = member.ap_plus;
    player.stage_variant = 0;
    Sounds().LoadAndPlaySound("world", kChannelMusic, true);
}

void WORLD::LoadMap(int story_progress) {
    kit::DeletePicture(backgrounds_.map);
    map_number_ = MapNumberFor(story_progress);
    backgrounds_.map = kit::LoadPicture("data/graph/wr/world_" + std::to_string(map_number_) + ".png");
}

void WORLD::StoryLoaded(int story_progress) {
    ScriptState& script = Global().script;
    if (script.background != backgrounds_.map) return;
    LoadMap(story_progress);
    script.background = backgrounds_.map;
}

void WORLD::UpdateScene() {
    menu_.Update();
    if (menu_.NextScene() != SceneId::None) LeaveWorld(menu_.NextScene());
}

void WORLD::DrawScene() { menu_.Draw(); }
