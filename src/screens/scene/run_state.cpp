/*
 * Wires the rules' global state to the screen layer through hooks that look assets up by name at
 * the time they are called. It also rebuilds every run-wide object when the game restarts within
 * one process.
 */
#include "screens/scene/run_state.h"

#include <string>

#include "data/player/player_data.h"
#include "data/player/save_slots.h"
#include "data/tables/database.h"
#include "rules/scenario/global_state.h"
#include "rules/tutorial/tutorial_triggers.h"
#include "screens/common/assets.h"
#include "screens/common/sound_manager.h"
#include "screens/story/end_roll.h"

void ConnectRulesToScreens() {
    GlobalState& g = Global();
    g.sound = &Sounds();
    // A name the table does not know joins it without a picture, which draws nothing.
    g.host.background = [](const std::string& name) {
        return Assets().backgrounds[name].Frame(0);
    };
    // Preloading uses find, so an unknown name is neither added to the table nor loaded.
    g.host.preload_background = [](const std::string& name) {
        auto& backgrounds = Assets().backgrounds;
        auto it = backgrounds.find(name);
        if (it != backgrounds.end() && !it->second.Loaded()) it->second.Load();
    };
    g.host.face = [](const std::string& key) {
        auto it = Assets().faces.find(key);
        // An unknown face key gives the no-handle value.
        return it == Assets().faces.end() ? kit::kNoHandle : it->second.Frame(0);
    };
    g.host.end_roll_frame = EndRollFrame;
}

void ConnectRunState() {
    RegisterTutorialTriggers(Global());
    ConnectRulesToScreens();
}

void ResetRunState() {
    ResetGlobalState();
    Sounds().Reset();
    EndRoll() = EndRollState{};
    Assets() = GameAssets{};
    Db() = GameDatabase{};
    Player() = PlayerData{};
    Saves() = SaveSlots{};
    // Connecting runs last, after the global state and the tables have been replaced, so the hooks
    // are set on the fresh state.
    ConnectRunState();
}
