/*
 * Returns every run-wide object to its starting state: the global state is rebuilt, and the
 * assets, database, player data and save slots are replaced by default-constructed values.
 */
#include "frame/run_state.h"

#include "base/player_data.h"
#include "base/save_slots.h"
#include "frame/assets.h"
#include "frame/global_state.h"
#include "gamedata/database.h"

void ResetRunState() {
    ResetGlobalState();
    Assets() = GameAssets{};
    Db() = GameDatabase{};
    Player() = PlayerData{};
    Saves() = SaveSlots{};
}
