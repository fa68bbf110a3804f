/*
 * Implements the shared party-editing operations on the global player data: the warehouse order
 * and free count, how many attacks a member carries, returning a member's attacks to the
 * warehouse, and the party-wide check on exclusive jobs.
 */
#include "screens/base/party_editing.h"

#include <algorithm>

#include "data/tables/database.h"

bool IsExclusiveJob(const JobDef& job) {
    return job.number >= kFirstExclusiveJob && job.number <= kLastExclusiveJob;
}

bool ExclusiveJobTaken(const JobDef& job) {
    if (!IsExclusiveJob(job)) return false;
    // Jobs are compared by number, not by pointer, so any record carrying the same job number
    // counts as taken.
    for (const BattleUnit& member : Player().party)
        if (!member.Empty() && member.job && member.job->number == job.number) return true;
    return false;
}

void SortWarehouse() { SortAttackSlots(Player().owned_attacks); }

int FreeWarehouseSlots() {
    const auto& slots = Player().owned_attacks;
    return static_cast<int>(std::count(slots.begin(), slots.end(), nullptr));
}

int EquippedCount(const BattleUnit& member) {
    int n = 0;
    for (int slot = 0; slot < 3; ++slot) n += member.HasSlot(slot);
    return n;
}

void UnequipAll(BattleUnit& member) {
    PlayerData& p = Player();
    for (AttackDef& slot : member.attacks) {
        // A number of -1 marks an empty attack slot.
        if (slot.number == -1) continue;
        // The warehouse holds the table's record, not the member's copy.
        if (const AttackDef* def = Db().Attack(slot.number)) p.AddOwnedAttack(*def);
        // The slot is cleared even when the number is missing from the table and nothing went to
        // the warehouse.
        slot = AttackDef{};
    }
    SortWarehouse();
    member.equipped_weight = 0;
}

void RebuildUnit(BattleUnit& member) { BuildUnit(member); }
