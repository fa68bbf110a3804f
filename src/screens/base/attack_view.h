// The filtered attack lists of the attack-editing screen and the attack shop: a view of
// references to the slots of a list that pass the weapon and level toggles, and the bar of
// ten toggle icons above the list.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "screens/base/edit.h"

using FilterToggles = std::array<std::uint8_t, 10>;

constexpr int kWeaponToggles = 6;  // toggles 0..5: weapon kinds 0..5
constexpr int kLevelToggles = 4;   // toggles 6..9: attack levels 1..4

// A weapon toggle lets its kind through and a level toggle its level; with no toggle of a
// group set, that group lets everything through.
bool PassesFilters(const AttackDef& attack, const FilterToggles& toggles);

// Clears the view, then fills it from the front with references to the filled slots that
// pass the toggles, in slot order.
void BuildAttackView(std::span<const AttackDef*> slots, const FilterToggles& toggles,
                     std::span<const AttackDef**> view);
// The attack a view entry refers to, or nullptr for an empty entry or an index outside.
const AttackDef* ViewAttack(std::span<const AttackDef** const> view, int index);

// The filter icon under the point, 0..9, or -1.
int FilterIconAt(int x, int y);
// The ten icons at (18 + 30 k, 17), a green frame on every set toggle and a red one on
// the hovered icon.
void DrawFilterBar(const SubScreenState& menu);
