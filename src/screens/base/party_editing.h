// The party-editing operations the base menu and its screens share: the warehouse order,
// taking every attack off a member, rebuilding a member, and the jobs only one member may
// hold at a time.
#pragma once

#include "data/player/player_data.h"

// Jobs 110 to 115 are unique in the party: at most one member holds each.
constexpr int kFirstExclusiveJob = 110;
constexpr int kLastExclusiveJob = 115;

bool IsExclusiveJob(const JobDef& job);
// True when the job is exclusive and some present member (the asking one included) holds it.
bool ExclusiveJobTaken(const JobDef& job);

// Sorts the warehouse by weapon kind, then id; empty slots last.
void SortWarehouse();
// Empty warehouse slots.
int FreeWarehouseSlots();
// Attacks the member carries (0 to 3).
int EquippedCount(const BattleUnit& member);

// Returns each equipped attack to the first empty warehouse slot (an attack that finds no
// empty slot is dropped), sorts the warehouse and leaves the member carrying nothing.
void UnequipAll(BattleUnit& member);
// Recomputes the member from its character, job and attacks.
void RebuildUnit(BattleUnit& member);
