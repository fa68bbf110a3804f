// The attack command: choosing and aiming an attack, launching it (player and computer),
// the computer's 20-frame display of its attack, the effect hand-over and the 30-frame
// resolution that applies the damage and ends the battle when a side is wiped out.
#include <algorithm>

#include "rules/battle/attack_rules.h"
#include "rules/battle/battle_state.h"
#include "rules/battle/line_tests.h"
#include "rules/scenario/global_state.h"


// Runs one frame of the attack command. The wheel steps through filled slots, a click on either
// list picks a slot, a pointer move re-aims, and a left click on the field launches the party's
// attack when the last aim found a hostile.
void BattleState::OperateAttack(BattleUnit& unit) {
    MouseState& mouse = Global().mouse;
    const int wheel = mouse.wheel;
    if (wheel != 0) {
        const int old_slot = unit.selected_slot;
        int next = old_slot;
        // Adds the wheel step until it reaches a filled slot or leaves 0..2; leaving the range
        // keeps the old slot. Example: with slots 0 and 2 filled, +1 from 0 skips slot 1 and lands
        // on 2.
        do {
            next += wheel;
        } while (next >= 0 && next <= 2 && !unit.HasSlot(next));
        if (next >= 0 && next <= 2 && next != old_slot) {
            unit.selected_slot = next;
            refresh_request = 1;
        }
        // The marks are cleared and drawn again even when the slot did not change.
        map.ClearMarks();
        ShowAttack(unit);
        mouse.wheel = 0;
        Sound("scroll");
    }
    if (ClickedOnly(mouse, kLeft)) {
        int column, row;
        if (PointInRect(mouse.x, mouse.y, 13, 45, 115, 90)) {
            ListHit(mouse, 13, 45, 102, 15, column, row);
        } else {
            ListHit(mouse, 332, kPanelListTop, 165, 26, column, row);
        }
        // Only rows 0..2 are taken as slots; a click on an empty slot only plays the fail sound.
        if (row >= 0 && row <= 2) {
            if (!unit.HasSlot(row)) {
                Sound("fail");
            } else {
                if (row != unit.selected_slot) refresh_request = 1;
                unit.selected_slot = row;
                Sound("select");
            }
        }
    }
    // Aiming is redone only when the wheel turned or the pointer changed cells; otherwise the
    // preview lists from the last aim stay.
    if (wheel != 0 || mouse.cell_x != mouse.prev_cell_x || mouse.cell_y != mouse.prev_cell_y)
        AimAttack(unit);
    // Only the party launches here, and only when the last aim set hostile_in_area. An attack that
    // costs more AP than the unit has is ignored without a sound.
    if (ClickedOnly(mouse, kLeft) && mouse.cell_x >= 0 && unit.side == kSideParty &&
        hostile_in_area) {
        const int slot = unit.selected_slot;
        if (!unit.HasSlot(slot) || unit.ap < unit.attacks[static_cast<size_t>(slot)].ap_cost)
            return;
        hostile_in_area = 0;
        LaunchAttack(unit, slot, target_x, target_y, false);
        // The player's attack sets the phase outright, while a computer attack adds kPhaseAttack
        // inside LaunchAttack.
        phase = kPhaseAttack;
        effect.step = 0;
        ClearPlan();
    }
}

// Recomputes the preview for the selected slot: the target cell, whether any hostile stands in the
// area, and the damage each occupant of each area cell would take. The three lists are zeroed
// first, so an aim that stops early leaves no old numbers behind.
void BattleState::AimAttack(BattleUnit& unit) {
    const MouseState& mouse = Global().mouse;
    hostile_in_area = 0;
    std::fill(cell_flags.begin(), cell_flags.end(), 0);
    std::fill(hp_damage.begin(), hp_damage.end(), 0);
    std::fill(ap_damage.begin(), ap_damage.end(), 0);
    const int slot = unit.selected_slot;
    if (!unit.HasSlot(slot)) return;
    const AttackDef& attack = unit.attacks[static_cast<size_t>(slot)];
    // An attack with kRangeArea is anchored: its area is laid around the first range cell next to
    // the unit, not around the pointer. Example: a unit at (4,6) with first range offset (0,-2)
    // gets target (4,4).
    const bool anchored = HasAttackSpecial(attack, kRangeArea);
    target_x = mouse.cell_x;
    target_y = mouse.cell_y;
    if (anchored && !attack.range.empty()) {
        target_x = unit.x + attack.range[0].Column();
        target_y = unit.y + attack.range[0].Row();
    }
    const MapCell* hovered_cell = map.Cell(mouse.cell_x, mouse.cell_y);
    // The pointer must stand on a cell that ShowAttack marked as in range, even when the attack is
    // anchored.
    if (hovered_cell == nullptr || !hovered_cell->in_range) return;
    for (const PatternCell& offset : attack.area) {
        const MapCell* cell = map.Cell(target_x + offset.Column(), target_y + offset.Row());
        // Only cells that ShowAttack marked as area count here, so this depends on ShowAttack
        // having run for the same slot and pointer position.
        if (cell && cell->highlight == kHighlightArea && cell->occupant &&
            Hostile(cell->occupant->side, unit.side)) {
            hostile_in_area = 1;
            break;
        }
    }
    if (!hostile_in_area) return;
    // The lists are sized to the area so that index i matches attack.area[i]; ResolveAttackFrame
    // later reads them by the same index.
    SizeDamageLists(attack.area.size());
    for (size_t i = 0; i < attack.area.size(); ++i) {
        const MapCell* cell =
            map.Cell(target_x + attack.area[i].Column(), target_y + attack.area[i].Row());
        if (cell == nullptr) continue;
        // For an anchored attack, a cell outside the range gets flag 0 and no damage. An
        // unanchored attack leaves every flag at 0, and the flags are ignored for it later.
        if (anchored) {
            cell_flags[i] = cell->in_range;
            if (!cell_flags[i]) continue;
        }
        if (cell->occupant) {
            const DamageResult d = Damage(unit, *cell->occupant);
            hp_damage[i] = d.hp;
            ap_damage[i] = d.ap;
        }
    }
}

// Records the attacker, slot, AP cost and pixel geometry that the effect routines share, and runs
// the effect's setup routine when one is registered. For the computer it also moves the phase
// forward and fills the damage lists itself.
void BattleState::LaunchAttack(BattleUnit& unit, int slot, int x, int y, bool computer) {
    unit.selected_slot = slot;
    animation = 1;
    attacker = &unit;
    attack_slot = slot;
    const AttackDef& attack = unit.attacks[static_cast<size_t>(slot)];
    ap_cost = attack.ap_cost;
    effect_value = attack.effect_variant;
    start_x = unit.x;
    start_y = unit.y;
    target_x = x;
    target_y = y;
    origin_px = CellCentreX(unit.x);
    origin_py = CellCentreY(unit.y);
    // Pixel distance from the attacker's cell to the target: 42 per column and 12 per doubled row.
    // Example: two columns right and four rows down give (84, 48).
    distance_px = 42 * (x - unit.x);
    distance_py = 12 * (y - unit.y);
    frame_count = 0;
    effect.variant = attack.effect_variant;
    effect.attacker = &unit;
    effect.attack = &attack;
    effect.target_x = x;
    effect.target_y = y;
    effect.point_x = origin_px;
    effect.point_y = origin_py;
    effect.delta_x = distance_px;
    effect.delta_y = distance_py;
    effect.counter_a = effect.counter_b = 0;
    Event("attack " + std::to_string(unit.side) + " " + std::to_string(unit.id) + " slot " +
          std::to_string(slot) + " at " + std::to_string(x) + "," + std::to_string(y));
    // An effect name with no setup routine, or with an empty one, is skipped.
    auto setup = effect_setups.find(attack.effect_name);
    if (setup != effect_setups.end() && setup->second) setup->second(*this);
    if (!computer) return;
    // Adds to the present phase, so the computer's base phase survives and ResolveAttackFrame can
    // subtract kPhaseAttack again. Step -1 holds the effect back until ComputerAttackDisplay has
    // shown the attack.
    phase += kPhaseAttack;
    effect.step = -1;
    SizeDamageLists(attack.area.size());
    std::fill(cell_flags.begin(), cell_flags.end(), 0);
    std::fill(hp_damage.begin(), hp_damage.end(), 0);
    std::fill(ap_damage.begin(), ap_damage.end(), 0);
    const bool anchored = HasAttackSpecial(attack, kRangeArea);
    const FieldMasks masks = ComputeMasks(map);
    for (size_t i = 0; i < attack.area.size(); ++i) {
        const int cx = x + attack.area[i].Column(), cy = y + attack.area[i].Row();
        const MapCell* cell = map.Cell(cx, cy);
        if (cell == nullptr) continue;
        if (anchored) {
            // The computer has no range highlights to read, so anchored cells are checked with
            // FireTest from the unit's own cell instead of in_range.
            cell_flags[i] = FireTest(map, masks, unit, slot, unit.x, unit.y, cx, cy) ? 1 : 0;
            if (!cell_flags[i]) continue;
        }
        if (cell->occupant) {
            const DamageResult d = Damage(unit, *cell->occupant);
            hp_damage[i] = d.hp;
            ap_damage[i] = d.ap;
        }
    }
}

// Shows the computer's acting unit, its range and its area for 20 frames, then starts the effect
// at step 0. With an unanchored attack the flag test passes every cell; with an anchored one it
// passes only the indices flagged by LaunchAttack.
void BattleState::ComputerAttackDisplay() {
    if (attacker == nullptr) return;
    BattleUnit& unit = *attacker;
    const AttackDef& attack = unit.attacks[static_cast<size_t>(attack_slot)];
    const bool anchored = HasAttackSpecial(attack, kRangeArea);
    auto flag = [&](size_t i) { return !anchored || (i < cell_flags.size() && cell_flags[i]); };
    acting = &unit;
    if (MapCell* cell = map.Cell(unit.x, unit.y)) cell->highlight = kHighlightActing;
    for (size_t i = 0; i < attack.range.size(); ++i) {
        if (!flag(i)) continue;
        if (MapCell* cell =
                map.Cell(unit.x + attack.range[i].Column(), unit.y + attack.range[i].Row()))
            cell->highlight = kHighlightRange;
    }
    for (size_t i = 0; i < attack.area.size(); ++i) {
        if (!flag(i)) continue;
        if (MapCell* cell =
                map.Cell(target_x + attack.area[i].Column(), target_y + attack.area[i].Row()))
            cell->highlight = kHighlightArea;
    }
    // frame_count counts to 20; on the twentieth call the display ends and the effect begins.
    if (++frame_count < 20) return;
    effect.step = 0;
    frame_count = 0;
    acting = nullptr;
    Rebuild();
}

// Runs one frame of the effect player registered under the attack's effect name.
void BattleState::EffectFrame() {
    const AttackDef* attack = effect.attack;
    auto player_routine = attack ? effect_players.find(attack->effect_name) : effect_players.end();
    if (player_routine == effect_players.end() || !player_routine->second) {
        // No effect to play: go straight to the damage display.
        effect.step = 9;
        return;
    }
    player_routine->second(*this);
}

// Waits 29 frames. On the thirtieth it applies the damage lists, removes fallen units, packs each
// side's slots, recomputes the side totals, charges the attacker's AP and checks whether the
// battle is won or lost.
void BattleState::ResolveAttackFrame() {
    if (frame_count < 29) {
        ++frame_count;
        return;
    }
    if (attacker != nullptr) {
        const AttackDef& attack = attacker->attacks[static_cast<size_t>(attack_slot)];
        const CellPattern area = attack.area;  // the attacker may die below
        const bool anchored = HasAttackSpecial(attack, kRangeArea);
        for (size_t i = 0; i < area.size() && i < hp_damage.size(); ++i) {
            // cell_flags is read by the same index as hp_damage; GetBattle rejects a snapshot in
            // which their sizes differ.
            if (anchored && !cell_flags[i]) continue;
            MapCell* cell = map.Cell(target_x + area[i].Column(), target_y + area[i].Row());
            if (cell == nullptr || cell->occupant == nullptr) continue;
            BattleUnit& u = *cell->occupant;
            u.hp -= hp_damage[i];
            // AP never drops below 0, but HP may, and a unit left at 0 or less falls.
            u.ap = std::max(0, u.ap - ap_damage[i]);
            if (u.hp > 0) {
                u.hp_ratio = static_cast<double>(u.hp) / u.max_hp;
                continue;
            }
            Event("death " + std::to_string(u.side) + " " + std::to_string(u.id));
            DropPlanAround(u);
            u.id = -1;
            cell->occupant = nullptr;
        }
    }
    // Taken before packing, because RemapUnit then redirects pointers to moved or emptied slots
    // and the attacker pointer can change.
    const bool attacker_alive = attacker != nullptr && !attacker->Empty();
    for (int s = 0; s < kSides; ++s) {
        auto& side = units[static_cast<size_t>(s)];
        for (BattleUnit& u : side)
            if (u.Empty()) RemapUnit(&u, nullptr);
        // Moves live units to the front of the side in their present order and remaps pointers to
        // each unit that moved. Example: live slots 0, 2 and 3 become 0, 1 and 2.
        int write = 0;
        for (int read = 0; read < kSlotsPerSide; ++read) {
            BattleUnit& u = side[static_cast<size_t>(read)];
            if (u.Empty()) continue;
            if (read != write) {
                side[static_cast<size_t>(write)] = std::move(u);
                u.Clear();
                RemapUnit(&u, &side[static_cast<size_t>(write)]);
            }
            ++write;
        }
        for (int i = write; i < kSlotsPerSide; ++i) side[static_cast<size_t>(i)].Clear();
        SideTotals& t = sides[static_cast<size_t>(s)];
        t.hp = 0;
        double fraction = 0;
        for (int i = 0; i < write; ++i) {
            const BattleUnit& u = side[static_cast<size_t>(i)];
            t.hp += u.hp;
            if (u.max_hp != 0) fraction += static_cast<double>(u.hp) / u.max_hp;
        }
        t.live = write;
        // The ratio is 100 × (sum of each live unit's HP fraction) × live / start². Example: start
        // 4 with two live units at full HP gives 100 × 2 × 2 / 16 = 25.
        t.ratio = (t.hp != 0 && t.max_hp != 0 && t.live != 0 && t.start != 0)
                      ? 100.0 * fraction * t.live / (static_cast<double>(t.start) * t.start)
                      : 0.0;
    }
    // The AP cost is charged only now, after the effect has played, and only to an attacker that
    // is still standing. kExhaust also lowers ap_plus by its level, never below 0.
    if (attacker_alive && attacker != nullptr) {
        attacker->ap -= ap_cost;
        const AttackDef& attack = attacker->attacks[static_cast<size_t>(attack_slot)];
        const int exhaust = AttackSpecialLevel(attack, kExhaust, 0);
        if (exhaust > 0) attacker->ap_plus = std::max(0, attacker->ap_plus - exhaust);
    }
    // Undoes the kPhaseAttack added at launch, returning to the player's command phase or to the
    // computer's phase.
    phase -= kPhaseAttack;
    animation = 0;
    effect.step = 0;
    frame_count = 0;
    Rebuild();
    if (phase == kPhaseCommand && hovered && hovered->side == kSideParty)
        ShowCommand(kCommandAttack, *hovered);
    // Units fell and slots closed up under a pointer that may not move: what it is over
    // is looked at again next frame.
    refresh_request = 1;
    // Victory is tested first, so if every side is empty the battle counts as won.
    if (sides[kSideEnemy].live == 0 && sides[kSideAnother].live == 0) {
        OnVictory();
    } else if (sides[kSideParty].live == 0 && sides[kSideAlly].live == 0) {
        OnDefeat();
    }
}
