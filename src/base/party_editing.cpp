#include "base/party_editing.h"

#include "base/player_data.h"
#include "gamedata/database.h"

void SortWarehouse() { SortAttackSlots(Player().owned_attacks); }

void UnequipAll(BattleUnit& member) {
    PlayerData& player = Player();
    for (AttackDef& slot : member.attacks) {
        if (slot.number == -1) continue;
        // The warehouse refers to the table entry, not to the member's copy.
        if (const AttackDef* def = Db().Attack(slot.number)) player.AddOwnedAttack(*def);
        slot = AttackDef{};  // id -1, its range and area patterns released
    }
    SortWarehouse();
    member.equipped_weight = 0;
}
