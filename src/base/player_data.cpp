// The live player data of the run (the save-slot code fills it).
#include "base/player_data.h"

PlayerData& Player() {
    static PlayerData data;
    return data;
}
