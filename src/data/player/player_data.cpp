/*
 * Keeps slot arrays of job and attack pointers with counts. An add takes the first null slot and
 * bumps the count, Recount rebuilds the counts from the arrays, and the sort functions order the
 * slots with empty ones last. Player returns the single static PlayerData of the run.
 */
#include "data/player/player_data.h"

#include <algorithm>

namespace {

// An empty slot sorts as weapon kind and id 0xFFFFFF: after every real entry.
constexpr std::int32_t kEmptyKey = 0xFFFFFF;

// Returns the index used, or -1 when all N slots are full; a full array is left unchanged and its
// count is not bumped.
template <typename Def, size_t N>
int AddToFirstEmpty(std::array<const Def*, N>& slots, std::int32_t& count, const Def& def) {
    for (size_t i = 0; i < N; ++i) {
        if (slots[i] != nullptr) continue;
        // Only a pointer is stored, so def must outlive the slot.
        slots[i] = &def;
        ++count;
        return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

int PlayerData::AddOwnedJob(const JobDef& job) {
    return AddToFirstEmpty(owned_jobs, owned_job_count, job);
}

int PlayerData::AddOwnedAttack(const AttackDef& attack) {
    return AddToFirstEmpty(owned_attacks, owned_attack_count, attack);
}

int PlayerData::AddShopJob(const JobDef& job) {
    return AddToFirstEmpty(shop_jobs, shop_job_count, job);
}

int PlayerData::AddShopAttack(const AttackDef& attack) {
    return AddToFirstEmpty(shop_attacks, shop_attack_count, attack);
}

// Use this after slots are written directly, so the counts match the arrays again.
void PlayerData::Recount() {
    owned_job_count = CountFilled<JobDef>(owned_jobs);
    owned_attack_count = CountFilled<AttackDef>(owned_attacks);
    shop_job_count = CountFilled<JobDef>(shop_jobs);
    shop_attack_count = CountFilled<AttackDef>(shop_attacks);
}

void SortJobSlots(std::span<const JobDef*> slots) {
    auto key = [](const JobDef* job) { return job ? job->number : kEmptyKey; };
    // stable_sort keeps entries with equal keys in their previous order.
    std::stable_sort(slots.begin(), slots.end(),
                     [&](const JobDef* a, const JobDef* b) { return key(a) < key(b); });
}

void SortAttackSlots(std::span<const AttackDef*> slots) {
    auto key = [](const AttackDef* attack) {
        // Pairs compare by weapon kind first, then number: (2, 5) sorts before (3, 1).
        return attack ? std::pair{attack->weapon_kind, attack->number}
                      : std::pair{kEmptyKey, kEmptyKey};
    };
    std::stable_sort(slots.begin(), slots.end(),
                     [&](const AttackDef* a, const AttackDef* b) { return key(a) < key(b); });
}

// A function-local static, created on first call and shared by every caller.
PlayerData& Player() {
    static PlayerData data;
    return data;
}
