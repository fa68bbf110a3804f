// The HP bar and the AP gauge under each unit's AP number, with what the command or the
// aimed attack would take and what the end of the turn gives back.
#include <algorithm>

#include "screens/battle/display_parts.h"
#include "screens/battle/display_style.h"

namespace battle_display {

namespace {

constexpr int kBarWidth = 30, kBarHeight = 6;
constexpr int kBoxWidth = 4, kBoxHeight = 8, kBoxGap = 1;
constexpr kit::Color kApFull = 0xFF0000, kApEmpty = 0xBFBFBF;

bool Aiming(const BattleState& b) {
    // A preview needs a hostile unit in the area and an attack in the acting unit's selected slot.
    // Otherwise every unit gets an empty AimedDamage.
    return b.phase == kPhaseGiving && b.command == kCommandAttack && b.hostile_in_area &&
           b.acting != nullptr && b.acting->HasSlot(b.acting->selected_slot);
}

}  // namespace

AimedDamage AimedAt(const BattleState& b, const BattleUnit& unit) {
    if (!Aiming(b)) return {};
    const AttackDef& attack = b.acting->attacks[static_cast<size_t>(b.acting->selected_slot)];
    const bool anchored = HasAttackSpecial(attack, kRangeArea);
    // The loop is bounded by both the area and hp_damage, and the first matching cell wins. For an
    // area-anchored attack, cells whose cell_flags entry is off are skipped. For example, with the
    // target at (5,4), an area offset of column 1, row 0 hits a unit at (6,4).
    for (size_t i = 0; i < attack.area.size() && i < b.hp_damage.size(); ++i) {
        if (anchored && !b.cell_flags[i]) continue;
        if (b.target_x + attack.area[i].Column() == unit.x &&
            b.target_y + attack.area[i].Row() == unit.y)
            return {true, b.hp_damage[i], b.ap_damage[i]};
    }
    return {};
}

int CommandCost(const BattleState& b, const BattleUnit& unit) {
    // Only the acting unit during the giving phase, with a command from turn to defend, or the
    // hovered unit during the command phase, gets a cost.
    const bool acting = b.phase == kPhaseGiving && b.acting == &unit && b.command >= kCommandTurn &&
                        b.command <= kCommandDefend;
    const bool hovered = b.phase == kPhaseCommand && b.hovered == &unit;
    if (!acting && !hovered) return 0;
    switch (b.command) {
        case kCommandTurn:
            return unit.turn_cost;
        case kCommandMove:
            return unit.move_cost;
        case kCommandAttack:
            return unit.HasSlot(unit.selected_slot)
                       ? unit.attacks[static_cast<size_t>(unit.selected_slot)].ap_cost
                       : 0;
        case kCommandDefend:
            // Defending always costs a fixed 2 AP in the preview.
            return 2;
        default:
            return 0;
    }
}

void DrawHpBar(const BattleState& b, const BattleUnit& unit, int x, int y) {
    // The bar keeps at least 1 pixel even at no HP. A ratio of 0.5 fills 15 of the 30 pixels.
    const int filled = std::max(1, static_cast<int>(kBarWidth * unit.hp_ratio));
    const HpShades shades = HpShadesOf(unit.hp_ratio);
    kit::DrawBox(x, y, x + filled, y + kBarHeight, shades.dark, true);
    // The light stripe covers the middle third, from y + 2 to y + 4.
    kit::DrawBox(x, y + kBarHeight / 3, x + filled, y + 2 * kBarHeight / 3, shades.light, true);
    const AimedDamage aimed = AimedAt(b, unit);
    if (!aimed.hit || unit.max_hp <= 0) return;
    // The purple runs from the share left after the damage to the end of the fill. For example, 30
    // of 60 HP with 12 damage leaves 0.3, which covers pixels 9 to 15.
    const double left = std::max(0.0, static_cast<double>(unit.hp - aimed.hp) / unit.max_hp);
    const int from = static_cast<int>(left * kBarWidth);
    if (from < filled) kit::DrawBox(x + from, y, x + filled, y + kBarHeight, kPreview, true);
}

void DrawApGauge(const BattleState& b, const BattleUnit& unit, int x, int y) {
    auto box = [&](int i, kit::Color colour, bool filled) {
        const int left = x + i * (kBoxWidth + kBoxGap);
        kit::DrawBox(left, y, left + kBoxWidth, y + kBoxHeight, colour, filled);
    };
    const int ap = std::clamp(unit.ap, 0, std::max(0, unit.max_ap));
    for (int i = 0; i < unit.max_ap; ++i) box(i, i < ap ? kApFull : kApEmpty, true);

    // What is about to be spent: the aimed attack's AP damage, else the command's cost.
    const AimedDamage aimed = AimedAt(b, unit);
    int cost = aimed.hit ? 0 : CommandCost(b, unit);
    int damage = aimed.hit ? aimed.ap : 0;
    const bool hidden = b.player.difficulty != 0 && unit.side != kSideParty;
    // A cost or damage larger than the AP held is dropped to 0 rather than cut down. Hidden
    // enemies show neither.
    if (hidden || cost > ap) cost = 0;
    if (hidden || damage > ap) damage = 0;
    const int spent = cost + damage;
    for (int i = ap - spent; i < ap; ++i) box(i, kPreview, true);

    // The AP regained fills boxes above the current AP, limited to the empty room. For example,
    // with max 10, AP 6, plus 3 and 2 spent, one cyan box is drawn at index 6. A negative result
    // draws nothing.
    const int regained = std::min(unit.max_ap - ap, unit.ap_plus - spent);
    for (int i = ap; i < ap + regained; ++i) box(i, kRegain, true);

    // Outlines go last so every box, filled or not, gets a black border.
    for (int i = 0; i < unit.max_ap; ++i) box(i, 0x000000, false);
}

}  // namespace battle_display
