/*
 * Filters lists of attack slots by the weapon and level toggles, and draws and hit-tests the bar
 * of toggle icons. BuildAttackView stores pointers to the slots themselves, not copies of the
 * attacks. ViewAttack therefore reads whatever a slot holds at that moment, and a view is usable
 * only while the slot storage it was built from stays in place. FilterIconAt and DrawFilterBar
 * share the same geometry, so a click lands on the icon drawn at that column.
 */
#include "screens/base/attack_view.h"

#include <algorithm>

#include "screens/common/assets.h"

namespace {

constexpr int kBarLeft = 18;
constexpr int kBarTop = 17;
constexpr int kIconStep = 30;
constexpr int kIconSize = 24;
// Ten icons in all: the six weapon kinds, then the four levels, in the same order as the toggle
// indices.
constexpr int kIcons = kWeaponToggles + kLevelToggles;

// Tells whether a group has any toggle set; a group with none set is treated as off and lets
// everything through.
bool AnySet(const FilterToggles& toggles, int first, int count) {
    for (int i = first; i < first + count; ++i)
        if (toggles[static_cast<size_t>(i)]) return true;
    return false;
}

// Two nested rectangles: the colour outside, black inside, so the frame shows on any icon.
void IconFrame(int k, kit::Color color) {
    const int x = kBarLeft + kIconStep * k, y = kBarTop;
    kit::DrawBox(x - 2, y - 2, x + kIconSize + 2, y + kIconSize + 2, color, false);
    kit::DrawBox(x - 1, y - 1, x + kIconSize + 1, y + kIconSize + 1, 0x000000, false);
}

}  // namespace

bool PassesFilters(const AttackDef& attack, const FilterToggles& toggles) {
    const bool weapon_filter = AnySet(toggles, 0, kWeaponToggles);
    const bool level_filter = AnySet(toggles, kWeaponToggles, kLevelToggles);
    // Once the weapon group is on, a kind outside 0..5 never passes, and the range check keeps the
    // index inside the array.
    const bool kind_ok = attack.weapon_kind >= 0 && attack.weapon_kind < kWeaponToggles &&
                         toggles[static_cast<size_t>(attack.weapon_kind)];
    // Level n maps to toggle 5 + n, so level 1 is toggle 6 and level 4 is toggle 9.
    const bool level_ok = attack.level >= 1 && attack.level <= kLevelToggles &&
                          toggles[static_cast<size_t>(kWeaponToggles + attack.level - 1)];
    return (!weapon_filter || kind_ok) && (!level_filter || level_ok);
}

void BuildAttackView(std::span<const AttackDef*> slots, const FilterToggles& toggles,
                     std::span<const AttackDef**> view) {
    std::fill(view.begin(), view.end(), nullptr);
    size_t n = 0;
    for (const AttackDef*& slot : slots) {
        // Once the view is full, any later slots that pass are left out.
        if (n == view.size()) break;
        if (slot != nullptr && PassesFilters(*slot, toggles)) view[n++] = &slot;
    }
}

const AttackDef* ViewAttack(std::span<const AttackDef** const> view, int index) {
    if (index < 0 || index >= static_cast<int>(view.size())) return nullptr;
    const AttackDef* const* entry = view[static_cast<size_t>(index)];
    return entry ? *entry : nullptr;
}

int FilterIconAt(int x, int y) {
    // The band is y 17..40, the 24 pixel rows of an icon. For example, x 70 gives offset 52,
    // column 1, remainder 22, so icon 1; x 74 gives remainder 26, which falls in the gap after the
    // icon, so -1.
    if (y < kBarTop || y > kBarTop + 23 || x < kBarLeft) return -1;
    const int column = (x - kBarLeft) / kIconStep;
    if (column >= kIcons || (x - kBarLeft) % kIconStep >= kIconSize) return -1;
    return column;
}

void DrawFilterBar(const SubScreenState& menu) {
    const GameAssets& a = Assets();
    for (int k = 0; k < kIcons; ++k) {
        const SpriteSheet& icon = k < kWeaponToggles
                                      ? a.weapon_icons[static_cast<size_t>(k)]
                                      : a.level_icons[static_cast<size_t>(k - kWeaponToggles)];
        kit::DrawPicture(kBarLeft + kIconStep * k, kBarTop, icon.Frame(0));
    }
    // The hover frame is drawn after the set frames, so a hovered set icon shows red.
    for (int k = 0; k < kIcons; ++k)
        if (menu.filters[static_cast<size_t>(k)]) IconFrame(k, 0x00FF00);
    if (menu.filter_hover >= 0 && menu.filter_hover < kIcons)
        IconFrame(menu.filter_hover, 0xFF0000);
}
