/*
 * Runs one battle's frame logic on top of the unit table, the field map and the global mouse. The
 * constructor fixes the tables and the command dispatch lists. Initialize loads the stage that the
 * player data names, and BattleStart turns that layout into a running battle. After that, Update
 * is called once per frame: it refreshes the hover through HoverStep, then dispatches on phase to
 * the command, giving, computer, victory or defeat handler, while AnimationStep advances
 * animations by phase range. The cursor fields (cursor_side, cursor_slot, step and actions_taken)
 * carry the computer's walk over the sides between frames. The raw unit pointers (hovered, acting,
 * plan markers) point into the unit slots, so they must be cleared or remapped whenever slots
 * move.
 */
#include "rules/battle/battle_state.h"

#include <algorithm>
#include <cmath>

#include "data/tables/database.h"
#include "kit/sjis.h"
#include "rules/core/scene_changer.h"
#include "rules/scenario/global_state.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The whole-file text reader of the content tables: up to the first zero byte, carriage
// returns removed, one final line feed dropped.
std::string ReadText(const std::string& path) {
    // A file that cannot be read gives an empty string, the same as an empty file.
    std::optional<std::string> bytes = kit::ReadFile(path);
    if (!bytes) return {};
    std::string text;
    for (char c : *bytes) {
        if (c == '\0') break;
        if (c != '\r') text.push_back(c);
    }
    // Only one line feed goes, so "a\n\n" comes back as "a\n".
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

// rfind starting at position 0 can only match at the very start, so this is a prefix test that
// never scans the rest of the text.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

BattleState::BattleState(PlayerData& player_data)
    : player(player_data), estimator(MakeFastEstimator()) {
    // Every slot starts empty; later code treats the first empty slot of a side as the end of that
    // side's units.
    for (auto& side : units)
        for (BattleUnit& unit : side) unit.Clear();
    command_names = {SJ("方向転換"), SJ("移動"),       SJ("攻撃"),
                     SJ("防御"),     SJ("ターン終了"), SJ("リタイア")};
    effect.colours = {{{0x7FDFFF, 0x00BFFF, 0x008FBF},
                       {0xFFCCFF, 0xFF99FF, 0xBF72BF},
                       {0xFFEC7F, 0xFFD700, 0xBFA100},
                       {0x7FFFCC, 0x00FF99, 0x00BF72},
                       {0xC57FC5, 0x8B008B, 0x680068}}};
    // The six facing angles are three mirrored pairs built from pi/2 and this one angle a.
    const double a = std::atan(12.0 / 42.0);
    effect.facing_angles = {kPi / 2, a, -a, -kPi / 2, -(kPi - a), kPi - a};
    // The lists get at least one cell even when no area is known yet; BattleStart grows them to
    // the largest attack area actually fielded.
    SizeDamageLists(static_cast<size_t>(std::max(1, Db().largest_area)));
    // GivingPhase indexes these lists directly by the command value, so their order has to follow
    // the command numbering from turn to defend.
    operate_routines = {[](BattleState& b, BattleUnit& u) { b.OperateTurn(u); },
                        [](BattleState& b, BattleUnit& u) { b.OperateMove(u); },
                        [](BattleState& b, BattleUnit& u) { b.OperateAttack(u); },
                        [](BattleState& b, BattleUnit& u) { b.OperateDefend(u); }};
    show_routines = {[](BattleState& b, BattleUnit& u) { b.ShowTurn(u); },
                     [](BattleState& b, BattleUnit& u) { b.ShowMove(u); },
                     [](BattleState& b, BattleUnit& u) { b.ShowAttack(u); },
                     [](BattleState& b, BattleUnit& u) { b.ShowDefend(u); }};
}

BattleState::~BattleState() = default;

// ---- helpers -------------------------------------------------------------------------

void BattleState::Sound(const char* name) {
    // The sound plays on the second channel without looping, and the hook then sees the same name,
    // so observers hear every sound the battle makes.
    Global().sound->PlaySound(name, kChannelSecond, false);
    if (on_sound) on_sound(name);
}

void BattleState::Event(const std::string& text) {
    if (on_event) on_event(text);
}

void BattleState::ClearPlan() {
    for (PlanMarker& m : plan) m = PlanMarker{};
}

void BattleState::AddPlan(BattleUnit* unit, int kind, int value, int x, int y) {
    // The marker takes the first free place; when all kPlanMarkers places are in use, the new
    // marker is dropped without notice.
    for (PlanMarker& m : plan) {
        if (m.kind != kPlanNone) continue;
        m = PlanMarker{unit, kind, value, x, y};
        return;
    }
}

void BattleState::DropPlanAround(const BattleUnit& fallen) {
    // A plan is advice for the field as it was when asked for; an arrow for a unit that
    // fell, or an attack aimed at one, would stay on the field through the computer's
    // turns and onto the result screen.
    auto aimed_at_fallen = [&](const PlanMarker& m) {
        // HasSlot is checked before indexing attacks, so a marker whose slot the unit no longer
        // has counts as not aimed at the fallen unit.
        if (m.kind != kPlanAttack || m.unit == nullptr || !m.unit->HasSlot(m.value)) return false;
        for (const PatternCell& c : m.unit->attacks[static_cast<size_t>(m.value)].area)
            if (m.x + c.Column() == fallen.x && m.y + c.Row() == fallen.y) return true;
        return false;
    };
    // Survivors are packed to the front of a fresh array and the rest stay default (kPlanNone),
    // which keeps the packed order that the break below relies on.
    std::array<PlanMarker, kPlanMarkers> kept{};
    size_t n = 0;
    for (const PlanMarker& m : plan) {
        // Markers are always filled from the front, by AddPlan and by this compaction, so the
        // first empty one ends the list.
        if (m.kind == kPlanNone) break;
        if (m.unit == &fallen || aimed_at_fallen(m)) continue;
        kept[n++] = m;
    }
    plan = kept;
}

BattleUnit* BattleState::CursorUnit() {
    // An out-of-range cursor gives null rather than an index past the arrays; this happens, for
    // example, once SeekLiveUnit has run past the last side.
    if (cursor_side < 0 || cursor_side >= kSides || cursor_slot < 0 || cursor_slot >= kSlotsPerSide)
        return nullptr;
    BattleUnit& unit = units[static_cast<size_t>(cursor_side)][static_cast<size_t>(cursor_slot)];
    return unit.Empty() ? nullptr : &unit;
}

void BattleState::RegainAp(int side) {
    // AP grows by ap_plus but is capped at max_ap: ap 3, ap_plus 4 and max_ap 5 give 5.
    for (BattleUnit& u : units[static_cast<size_t>(side)])
        if (!u.Empty()) u.ap = std::min(u.max_ap, u.ap + u.ap_plus);
}

void BattleState::ClearDefending(int side) {
    for (BattleUnit& u : units[static_cast<size_t>(side)])
        if (!u.Empty()) u.defending = 0;
}

// Moves the cursor forward to the next filled slot, on this side or a later one. Each side the
// cursor leaves regains AP; each side it enters has its defending cleared, its slot, step and
// action counts reset. It returns false with cursor_side equal to kSides once no side has a unit
// left.
bool BattleState::SeekLiveUnit() {
    while (cursor_side < kSides) {
        auto& side = units[static_cast<size_t>(cursor_side)];
        while (cursor_slot < kSlotsPerSide && side[static_cast<size_t>(cursor_slot)].Empty())
            ++cursor_slot;
        if (cursor_slot < kSlotsPerSide) {
            cursor_unit = &side[static_cast<size_t>(cursor_slot)];
            return true;
        }
        RegainAp(cursor_side);
        ++cursor_side;
        if (cursor_side < kSides) {
            ClearDefending(cursor_side);
            cursor_slot = 0;
            step = -1;
            actions_taken.fill(0);
        }
    }
    cursor_unit = nullptr;
    return false;
}

// Keeps the raw pointers in step when a unit's storage moves; passing null for to drops every
// reference to the unit.
void BattleState::RemapUnit(const BattleUnit* from, BattleUnit* to) {
    auto remap = [&](BattleUnit*& p) {
        if (p == from) p = to;
    };
    remap(hovered);
    remap(acting);
    remap(mover);
    remap(attacker);
    if (effect.attacker == from) {
        effect.attacker = to;
        // The effect's attack points into the unit's own attack list, so it is looked up again on
        // the new unit at attack_slot.
        effect.attack = to ? &to->attacks[static_cast<size_t>(attack_slot)] : nullptr;
    }
    for (PlanMarker& m : plan) remap(m.unit);
}

void BattleState::SizeDamageLists(size_t area) {
    // The lists only ever grow, and all three always share one length.
    if (hp_damage.size() >= area) return;
    cell_flags.resize(area, 0);
    hp_damage.resize(area, 0);
    ap_damage.resize(area, 0);
}

// ---- lifecycle -----------------------------------------------------------------------

void BattleState::Initialize() {
    for (BattleUnit& member : player.party) {
        if (member.Empty()) continue;
        // Rebuilding refills AP, which would also wipe the mark a script's Limit left to
        // keep this member out of the sortie; the mark survives the rebuild.
        const bool kept_out = member.ap == -1;
        BuildUnit(member);
        if (kept_out) member.ap = -1;
    }
    stage_number = player.current_stage;
    GameDatabase& db = Db();
    // Free and extra stages are numbered from 1000 and 2000 and indexed after taking that base
    // off, so stage 1003 reads free_stages[3].
    switch (StageKindOf(stage_number)) {
        case StageKind::Story:
            LoadStage(
                db.story_stages[StageKey(stage_number, player.difficulty, player.stage_variant)]);
            break;
        case StageKind::Free:
            LoadFreeStage(db.free_stages[static_cast<size_t>(stage_number - 1000)]);
            break;
        case StageKind::Extra:
            LoadStage(db.extra_stages[static_cast<size_t>(stage_number - 2000)]);
            break;
        case StageKind::None:
            phase = kPhaseEditor;
            break;
    }
    // The quick-battle request is taken once and cleared. The QuickStart phase then makes the next
    // Update call BattleStart.
    if (Global().app_request == kRequestQuickBattle) {
        phase = kPhaseQuickStart;
        Global().app_request = kRequestNothing;
    }
    Rebuild();
    gauges_shown = 1;
}

void BattleState::BattleStart() {
    phase = kPhaseCommand;
    // Sortie and spawn cells matter only while placing units, so they become open ground once the
    // battle starts.
    for (int i = 0; i < kFieldCells; ++i) {
        MapCell& cell = map.At(i);
        if (cell.kind == kCellSortie || cell.kind == kCellSpawn) cell.kind = kCellOpen;
    }
    auto& party = units[kSideParty];
    // Filled slots come first, ordered by id and then by job number, where a unit with no job
    // counts as -1 and sorts first. stable_sort keeps ties in their old order.
    std::stable_sort(party.begin(), party.end(), [](const BattleUnit& a, const BattleUnit& b) {
        if (a.Empty() != b.Empty()) return !a.Empty();
        if (a.Empty()) return false;
        if (a.id != b.id) return a.id < b.id;
        const int ja = a.job ? a.job->number : -1, jb = b.job ? b.job->number : -1;
        return ja < jb;
    });
    // Sorting moved the copies: no reference into the party slots survives it.
    hovered = acting = nullptr;
    size_t largest_area = hp_damage.size();
    for (int s = 0; s < kSides; ++s) {
        SideTotals& t = sides[static_cast<size_t>(s)];
        t = SideTotals{};
        for (int i = 0; i < kSlotsPerSide; ++i) {
            BattleUnit& u = units[static_cast<size_t>(s)][static_cast<size_t>(i)];
            // Only the leading run of filled slots is counted, so a gap ends the side's totals.
            if (u.Empty()) break;
            ++t.live;
            t.max_hp += u.max_hp;
            // Ids start at 1 and follow side and slot order, so side 0 slot 0 gets 1.
            u.uid = static_cast<std::uint32_t>(s * kSlotsPerSide + i + 1);
            ComputeReach(u);
            for (const AttackDef& a : u.attacks)
                largest_area = std::max(largest_area, a.area.size());
        }
        t.start = t.live;
        t.hp = t.max_hp;
        // A side with no units keeps a ratio of 0.
        if (t.live > 0) t.ratio = 100.0;
    }
    SizeDamageLists(largest_area);
    recorded_jobs.clear();
    recorded_attacks.clear();
    // Records the job number (-1 with no job) of every fielded unit on every side, and every
    // attack number that is not -1.
    for (auto& side : units)
        for (BattleUnit& u : side) {
            if (u.Empty()) continue;
            recorded_jobs.push_back(u.job ? u.job->number : -1);
            for (const AttackDef& a : u.attacks)
                if (a.number != -1) recorded_attacks.push_back(a.number);
        }
    // The tip file's number comes from the kit's random source, so this consumes a random draw at
    // each battle start.
    advice = ReadText("data/exp/tp/tp_" + std::to_string(kit::Random(7)) + ".txt");
    if (on_display_start) on_display_start(*this);
    for (BattleUnit& u : party) {
        if (u.Empty()) continue;
        u.selected_slot = 0;
        // Each party unit starts on its first slot that holds an attack, or on 0 when it has none.
        for (int s = 0; s < 3; ++s)
            if (u.HasSlot(s)) {
                u.selected_slot = s;
                break;
            }
        u.behaviour = {5, 1, 6};
    }
    for (BattleUnit& member : player.party) member.ap = member.ap_plus;
    // A set hook replaces the default entirely. The default starts the battle script only on story
    // or extra stages, only with at least two lines, and only when the first line is not an \End(
    // line.
    if (on_battle_script) {
        on_battle_script(*this);
    } else {
        const StageKind kind = StageKindOf(stage_number);
        ScriptState& script = Global().script;
        if ((kind == StageKind::Story || kind == StageKind::Extra) && script.battle.Count() >= 2 &&
            !StartsWith(script.battle[0], "\\End(")) {
            script.active = ScriptPhase::Battle;
            script.line_index = 0;
        }
    }
    Rebuild();
    // The stage music plays on the music channel and loops.
    if (!music.empty()) Global().sound->PlaySound(music, kChannelMusic, true);
    player_turn_began = 1;
}

// ---- the frame -----------------------------------------------------------------------

void BattleState::Update() {
    MouseState& mouse = Global().mouse;
    // A pending refresh_request forces the hover step even when the mouse did not change.
    if (InputChanged(mouse, refresh_request != 0)) HoverStep();
    if (phase == kPhaseCommand) {
        // A party with no live unit ends its turn at once, and auto battle hands the party's turn
        // to the computer; both happen before the phase dispatch below, so the new phase runs in
        // this same frame.
        if (!PartyAlive()) {
            EndPlayerTurn();
        } else if (auto_battle) {
            StartAutomaticPlay();
        }
    }
    switch (phase) {
        case kPhaseQuickStart:
            BattleStart();
            break;
        case kPhaseDefeat:
            DefeatClick();
            break;
        case kPhaseEditor:
            if (on_editor_frame) on_editor_frame(*this);
            break;
        case kPhaseSortie:
            SortieFrame();
            break;
        case kPhaseCommand:
            CommandPhase();
            break;
        case kPhaseGiving:
            GivingPhase();
            break;
        case kPhaseComputer:
            ComputerFrame();
            break;
        case kPhaseComputer + kPhaseAttack:
            // The computer's attack display only starts while an animation is running and the
            // effect has not begun (step -1).
            if (animation && effect.step == -1) ComputerAttackDisplay();
            break;
        case kPhaseVictory:
            VictoryClick();
            break;
        default:
            break;
    }
}

void BattleState::AnimationStep() {
    if (!animation) return;
    // Phases 10 to 19 animate a move. Phases 20 to 29 animate an attack: effect steps 0 to 8 draw
    // the effect, and step 9 onward resolves it.
    if (phase >= 10 && phase <= 19) {
        MoveAnimationFrame();
    } else if (phase >= 20 && phase <= 29) {
        if (effect.step >= 0 && effect.step <= 8) {
            EffectFrame();
        } else if (effect.step >= 9) {
            ResolveAttackFrame();
        }
    }
}

namespace {

// Shows the preview routine the hover step picks for a unit.
void ShowPreview(BattleState& b) {
    if (b.animation) return;
    // Outside the command phase the unit being given a command is previewed; in the command phase
    // the hovered unit is.
    BattleUnit* unit = (b.phase != kPhaseCommand && b.acting) ? b.acting : b.hovered;
    if (unit == nullptr) return;
    const bool own_command = b.command >= kCommandTurn && b.command <= kCommandDefend;
    if (b.phase == kPhaseSortie && b.step == 1) {
        b.ShowCommand(b.command, *unit);
    } else if ((unit->side == kSideParty && own_command) ||
               (b.player.difficulty == 0 && b.command == kCommandAttack) ||
               b.phase == kPhaseEditor) {
        b.ShowCommand(b.command, *unit);
    } else {
        b.ShowCommand(kCommandMove, *unit);
    }
}

}  // namespace

void BattleState::HoverStep() {
    MouseState& mouse = Global().mouse;
    // The hover is worked out afresh every time. acting is cleared only in the command phase with
    // a live party, so a command being given survives.
    Rebuild();
    hovered = nullptr;
    if (phase == kPhaseCommand && PartyAlive()) acting = nullptr;
    if (MapCell* cell = map.Cell(mouse.cell_x, mouse.cell_y)) {
        hovered = cell->occupant;
        if (hovered && ClickedOnly(mouse, kLeft) && !auto_battle && phase == kPhaseCommand &&
            PartyAlive()) {
            const bool own =
                hovered->side == kSideParty && command >= kCommandTurn && command <= kCommandDefend;
            // A left click starts giving a command to a party unit with turn, move, attack or
            // defend chosen, or, at difficulty 0, to any unit with attack chosen.
            if (own || (player.difficulty == 0 && command == kCommandAttack)) {
                acting = hovered;
                phase = kPhaseGiving;
                step = 0;
                Sound("select");
            }
        }
    }
    ShowPreview(*this);
    refresh_request = 0;
    // The stage editor shows no side panel and takes the middle click for itself.
    if (phase == kPhaseEditor) return;
    if (ClickedOnly(mouse, kMiddle)) gauges_shown = !gauges_shown;

    if (ClickedOnly(mouse, kLeft)) {
        int column, row;
        ListHit(mouse, 685, 15, 102, 15, column, row);
        // Rows 0 to 5 are the party slots and row 6 is the auto-battle switch; a party row is
        // usable only if its slot holds a unit.
        const bool usable = row == 6 || (row >= 0 && row < 6 &&
                                         !units[kSideParty][static_cast<size_t>(row)].Empty());
        if (usable) {
            const bool computer_phase = phase == kPhaseCommand || phase == kPhaseComputer ||
                                        phase == kPhaseComputer + kPhaseMove ||
                                        phase == kPhaseComputer + kPhaseAttack;
            // A second click on the chosen row during these phases either toggles auto battle (row
            // 6) or clears the plan and the choice (party rows). Any other click chooses the row,
            // and in the command phase it also asks for that unit's plan.
            if (row == panel_choice && computer_phase) {
                if (row == 6) {
                    auto_battle = !auto_battle;
                } else {
                    ClearPlan();
                    panel_choice = -1;
                }
            } else {
                panel_choice = row;
                if (phase == kPhaseCommand && row != 6)
                    PlanFor(*this, units[kSideParty][static_cast<size_t>(row)]);
            }
            mouse.Consume(kLeft);
            Sound("select");
            if (row < 6) {
                BattleUnit& u = units[kSideParty][static_cast<size_t>(row)];
                // The chosen unit's cell is highlighted as acting.
                if (MapCell* cell = map.Cell(u.x, u.y)) cell->highlight = kHighlightActing;
            }
        }
    }
}

void BattleState::CommandPhase() {
    MouseState& mouse = Global().mouse;
    const int before = command;
    if (!dialog_open) {
        if (ClickedOnly(mouse, kLeft)) {
            int column, row;
            ListHit(mouse, 13, 45, 102, 15, column, row);
            bool acted = true;
            // Rows 0 to 4 choose a command directly; clicking end turn while it is already chosen
            // opens the confirm dialog.
            if (row >= 0 && row <= 4) {
                if (row == kCommandEndTurn && command == kCommandEndTurn) dialog_open = 1;
                command = row;
            } else if (PointInRect(mouse.x, mouse.y, 655, 295, 785, 360)) {
                command = kCommandRetire;
                dialog_open = 1;
            } else if (command == kCommandEndTurn) {
                dialog_open = 1;
            } else {
                // An unhandled click is neither consumed nor sounded, so it stays for later
                // handlers.
                acted = false;
            }
            if (acted) {
                Sound("select");
                mouse.Consume(kLeft);
            }
        } else if (ClickedOnly(mouse, kRight)) {
            command = kCommandMove;
            Sound("cancel");
        }
    } else {
        // With the dialog open, a left click confirms: end turn hands play to the computer, and
        // retire ends the battle as a defeat.
        if (ClickedOnly(mouse, kLeft)) {
            mouse.Consume(kLeft);
            Sound("select");
            if (command == kCommandEndTurn) {
                EndPlayerTurn();
            } else if (command == kCommandRetire) {
                dialog_open = 0;
                OnDefeat();
                Rebuild();
            }
        } else if (ClickedOnly(mouse, kRight)) {
            dialog_open = 0;
            if (command == kCommandRetire) command = kCommandMove;
            Sound("cancel");
        }
    }
    if (mouse.wheel != 0 && phase == kPhaseCommand) {
        // The wheel steps through commands 0 to 4 and stops at the ends: command 3 with a wheel of
        // +2 gives 4.
        command = std::clamp(command + mouse.wheel, 0, 4);
        mouse.wheel = 0;
        Sound("scroll");
    }
    // A changed command asks the next Update to rerun the hover step so the preview follows.
    if (command != before) refresh_request = 1;
}

void BattleState::GivingPhase() {
    MouseState& mouse = Global().mouse;
    // Without a unit to command there is nothing to give, so play returns to the command phase.
    if (acting == nullptr) {
        phase = kPhaseCommand;
        return;
    }
    BattleUnit& unit = *acting;
    if (command >= kCommandTurn && command <= kCommandDefend) {
        // An empty routine is skipped.
        if (const CommandRoutine& operate = operate_routines[static_cast<size_t>(command)])
            operate(*this, unit);
        // A phase past giving means the routine started an action, so the field is rebuilt.
        if (phase > kPhaseGiving) Rebuild();
    }
    if (acting)
        if (MapCell* cell = map.Cell(acting->x, acting->y)) cell->highlight = kHighlightActing;
    // Each right click undoes one step; going below step 0 leaves the giving phase and restores
    // the command phase's preview.
    if (ClickedOnly(mouse, kRight)) {
        Sound("cancel");
        --step;
        if (step < 0) {
            hostile_in_area = 0;
            dialog_open = 0;
            step = 0;
            phase = kPhaseCommand;
            Rebuild();
            ShowPreview(*this);
        }
    }
}

void BattleState::EndPlayerTurn() {
    RegainAp(kSideParty);
    ClearDefending(kSideEnemy);
    cursor_side = kSideEnemy;
    cursor_slot = 0;
    step = -1;
    actions_taken.fill(0);
    // When no later side has a unit left, play returns straight to the player's command phase.
    if (!SeekLiveUnit()) {
        ClearDefending(kSideParty);
        command = kCommandMove;
        phase = kPhaseCommand;
        step = 0;
        return;
    }
    dialog_open = 0;
    phase = kPhaseComputer;
    step = -1;
    Rebuild();
    ClearPlan();
    Event("turn end");
}

void BattleState::StartAutomaticPlay() {
    MouseState& mouse = Global().mouse;
    // The party's own side goes through the computer's routines, starting from its first slot.
    cursor_side = kSideParty;
    cursor_slot = 0;
    cursor_unit = CursorUnit();
    actions_taken.fill(0);
    dialog_open = 0;
    phase = kPhaseComputer;
    step = -1;
    Rebuild();
    const MapCell* cell = map.Cell(mouse.cell_x, mouse.cell_y);
    // The hover is read again from the cell under the mouse after the rebuild.
    hovered = cell ? cell->occupant : nullptr;
}

void BattleState::ComputerFrame() {
    const int side = cursor_side;
    if (side < 0 || side >= kSides) return;
    // Step -1 is an attack sweep. Each frame, the first unit from cursor_slot onward that is under
    // its action limit and accepted by TryAttack makes one attack. When no unit is accepted,
    // stepping restarts at slot 0 with step 0.
    if (step == -1) {
        for (int i = std::max(0, cursor_slot); i < kSlotsPerSide; ++i) {
            BattleUnit& unit = units[static_cast<size_t>(side)][static_cast<size_t>(i)];
            if (unit.Empty() || actions_taken[static_cast<size_t>(i)] >= kComputerActionLimit)
                continue;
            if (TryAttack(*this, unit, true)) {
                cursor_slot = i;
                cursor_unit = &unit;
                ++actions_taken[static_cast<size_t>(i)];
                return;
            }
        }
        cursor_slot = 0;
        step = 0;
        return;
    }
    BattleUnit* unit = CursorUnit();
    bool finished = true;
    if (unit != nullptr) {
        cursor_unit = unit;
        int& taken = actions_taken[static_cast<size_t>(cursor_slot)];
        if (taken < kComputerActionLimit) {
            // ComputerStep returns false while the unit has more to do; each such step counts as
            // an action, so a unit takes at most kComputerActionLimit steps per turn.
            finished = ComputerStep(*this, *unit);
            if (!finished) ++taken;
        }
    }
    if (!finished) return;
    ++cursor_slot;
    if (SeekLiveUnit()) return;
    // The round ends after side 3.
    for (auto& s : units)
        for (BattleUnit& u : s) u.selected_slot = 0;
    ClearDefending(kSideParty);
    ++turn_counter;
    command = kCommandMove;
    cursor_side = kSideEnemy;
    cursor_slot = 0;
    cursor_unit = nullptr;
    phase = kPhaseCommand;
    step = 0;
    Rebuild();
    if (hovered && hovered->side == kSideParty) ShowCommand(kCommandMove, *hovered);
    Event("round " + std::to_string(turn_counter));
    player_turn_began = 1;
}

void BattleState::VictoryClick() {
    MouseState& mouse = Global().mouse;
    if (!ClickedOnly(mouse, kLeft)) return;
    mouse.Consume(kLeft);
    // A set hook replaces the default return to the world scene.
    if (on_victory_click) {
        on_victory_click(*this);
        return;
    }
    RequestScene(SceneId::World);
    Sound("select");
}

void BattleState::DefeatClick() {
    MouseState& mouse = Global().mouse;
    if (!ClickedOnly(mouse, kLeft)) return;
    mouse.Consume(kLeft);
    RequestScene(SceneId::World);
    Sound("select");
    // Defeat also unloads the current music before the world scene.
    Global().sound->UnloadCurrentMusic();
}

void BattleState::OnVictory() {
    // Clearing both pointers keeps the result screen free of any hover or acting unit.
    hovered = acting = nullptr;
    phase = kPhaseVictory;
    Event("victory");
    if (on_victory) on_victory(*this);
}

void BattleState::OnDefeat() {
    // Like victory, defeat drops the hover and acting pointers, so the result screen shows neither
    // a hovered nor an acting unit.
    hovered = acting = nullptr;
    phase = kPhaseDefeat;
    Event("defeat");
    if (on_defeat) on_defeat(*this);
}
