#include "base/player_data.h"

PlayerData& Player() {
    static PlayerData data;
    return data;
}
