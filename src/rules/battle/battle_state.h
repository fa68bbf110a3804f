// The record of one battle and its phase machine: stage set-up, sortie, the player's
// commands, the computer sides' turns, the move and attack animations and the end of the
// battle. It draws nothing: the battle display reads it and calls AnimationStep() once
// per drawn frame; a headless harness may do the same.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/player/player_data.h"
#include "data/tables/defs.h"
#include "data/units/battle_unit.h"
#include "rules/battle/battle_map.h"
#include "rules/battle/computer_player.h"

// Phases of the battle.
constexpr int kPhaseQuickStart = -111;
constexpr int kPhaseDefeat = -9;
constexpr int kPhaseEditor = -2;
constexpr int kPhaseSortie = -1;
constexpr int kPhaseCommand = 0;
constexpr int kPhaseGiving = 1;
constexpr int kPhaseComputer = 2;
constexpr int kPhaseVictory = 9;
constexpr int kPhaseMove = 10;    // + base (0 player, 2 computer)
constexpr int kPhaseAttack = 20;  // + base

enum Command : int {
    kCommandTurn = 0,
    kCommandMove = 1,
    kCommandAttack = 2,
    kCommandDefend = 3,
    kCommandEndTurn = 4,
    kCommandRetire = 5,
};

// Rows of the attack list in the bottom panel's unit window (the medium font, 16 pixels
// high, centred in rows 24 apart): where a click chooses an attack.
constexpr int kPanelListTop = 398 - (24 - 16) / 2;

enum PlanKind : int {
    kPlanNone = -1,
    kPlanFacing = 0,
    kPlanMove = 1,
    kPlanAttack = 2,
    kPlanDefend = 3
};
constexpr int kPlanMarkers = 126;

// Highlight colours written by the battle logic.
constexpr kit::Color kHighlightSortie = 0x00FF99;
constexpr kit::Color kHighlightActing = 0xFFFF00;
constexpr kit::Color kHighlightMove = 0x007F7F;
constexpr kit::Color kHighlightMoveHovered = 0x00BFBF;
constexpr kit::Color kHighlightUnusable = 0x696969;
constexpr kit::Color kHighlightRange = 0xDF3F3F;
constexpr kit::Color kHighlightArea = 0xDF7F7F;
constexpr kit::Color kHighlightTurn = 0x6495ED;

// Actions one computer-played unit may take in one turn of its side. Every action costs
// AP, so this only matters for stage data with costs of 0, which would otherwise let a
// unit act forever.
constexpr int kComputerActionLimit = 64;

struct SideTotals {
    std::int32_t live = 0;
    std::int32_t start = 0;
    std::int32_t hp = 0;
    std::int32_t max_hp = 0;
    double ratio = 0.0;
};

struct PlanMarker {
    BattleUnit* unit = nullptr;
    std::int32_t kind = kPlanNone;
    std::int32_t value = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// Chance in 100 that an enemy type picked n times for a free stage drops its attack.
int DropChance(int picked);

struct BattleState;
using EffectRoutine = std::function<void(BattleState&)>;
using BattleHook = std::function<void(BattleState&)>;

// The attack effect in progress: launch values set by the battle, the rest used by the
// effect routines.
struct EffectFields {
    std::int32_t step = 0;  // -1 waiting, 0 not started, 1..8 running, 9+ finished
    std::int32_t counter_a = 0;
    std::int32_t counter_b = 0;
    std::int32_t variant = 0;
    BattleUnit* attacker = nullptr;
    const AttackDef* attack = nullptr;
    std::int32_t target_x = 0;
    std::int32_t target_y = 0;
    std::int32_t point_x = 0;
    std::int32_t point_y = 0;
    std::int32_t delta_x = 0;
    std::int32_t delta_y = 0;
    std::int32_t step_x = 0;
    std::int32_t step_y = 0;
    std::int32_t arc_offset = 0;
    std::int32_t arc_speed = 0;
    double beam_centre_x = 0;
    double beam_centre_y = 0;
    double beam_half_length = 0;
    std::array<std::array<kit::Color, 3>, 5> colours{};
    std::array<double, 6> facing_angles{};
};

struct BattleState {
    explicit BattleState(PlayerData& player);
    ~BattleState();
    BattleState(const BattleState&) = delete;
    BattleState& operator=(const BattleState&) = delete;

    // ---- the field, the units and the side totals ------------------------------------
    PlayerData& player;
    BattleMap map;
    UnitSlots units;
    std::array<SideTotals, kSides> sides;

    // ---- battle state record ---------------------------------------------------------
    std::int32_t step = 0;
    std::int32_t phase = kPhaseCommand;
    std::string advice;
    std::vector<const AttackDef*> drops;
    std::array<std::int32_t, kPartySlots> placed{-1, -1, -1, -1, -1, -1};  // party slot or -1
    std::int32_t roster_cursor = 0;
    std::int32_t placements_left = 0;
    std::int32_t stage_number = -1;
    const StageDef* stage = nullptr;
    const FreeStageDef* free_stage = nullptr;
    std::string field_type;
    std::string music;
    std::int32_t reward = 0;
    BattleUnit* hovered = nullptr;
    BattleUnit* acting = nullptr;
    std::int32_t command = kCommandTurn;
    std::int32_t panel_choice = -1;
    std::int32_t turn_counter = 0;
    std::uint8_t refresh_request = 0;
    std::uint8_t gauges_shown = 0;
    std::uint8_t dialog_open = 0;
    std::uint8_t animation = 0;
    std::int32_t frame_count = 0;
    std::array<std::string, 6> command_names;
    // Set when a turn of the player's side begins (and at battle start), until the
    // screens have kept the battle as it stands at the end of that frame.
    std::uint8_t player_turn_began = 0;

    // Running move (mover) or attack (attacker): start and target cells, pixel origin,
    // pixel distance and per-frame pixel step.
    BattleUnit* mover = nullptr;
    std::int32_t start_x = 0, start_y = 0;
    std::int32_t target_x = 0, target_y = 0;
    std::int32_t origin_px = 0, origin_py = 0;
    std::int32_t distance_px = 0, distance_py = 0;
    std::int32_t step_px = 0, step_py = 0;

    // Computer cursor: side (1..3, or 0 under auto battle), slot and unit.
    std::int32_t cursor_side = kSideEnemy;
    std::int32_t cursor_slot = 0;
    BattleUnit* cursor_unit = nullptr;
    std::uint8_t auto_battle = 0;

    // The attack being prepared or resolved.
    BattleUnit* attacker = nullptr;
    std::int32_t attack_slot = 0;
    std::uint8_t hostile_in_area = 0;
    std::vector<std::uint8_t> cell_flags;  // also the effect's hit flags
    std::int32_t ap_cost = 0;
    std::vector<std::int32_t> hp_damage;
    std::vector<std::int32_t> ap_damage;
    std::int32_t effect_value = 0;
    EffectFields effect;

    std::array<PlanMarker, kPlanMarkers> plan;

    // Command routines of turn, move, attack and defend, installed at construction:
    // the operate routine runs each frame of phase 1, the show routine marks the field.
    using CommandRoutine = std::function<void(BattleState&, BattleUnit&)>;
    std::array<CommandRoutine, 4> operate_routines;
    std::array<CommandRoutine, 4> show_routines;

    // Attack effects by name: set-up at launch, player once per drawn frame.
    std::map<std::string, EffectRoutine> effect_setups;
    std::map<std::string, EffectRoutine> effect_players;

    // Recorded at battle start: the job of every unit and every equipped attack.
    std::vector<std::int32_t> recorded_jobs;
    std::vector<std::int32_t> recorded_attacks;

    // Computer player: the estimates it works with, and what one step remembers.
    std::unique_ptr<Estimator> estimator;
    ThreatEstimate stay_threat;
    double chosen_score = 0;
    double chosen_hp = 0;
    std::int32_t chosen_x = 0, chosen_y = 0;
    std::array<std::int32_t, kSlotsPerSide> actions_taken{};

    // Hooks for the parts of the game that live elsewhere; each may be empty.
    BattleHook on_victory;        // after the phase became 9: what the victory pays
    BattleHook on_defeat;         // after the phase became -9
    BattleHook on_victory_click;  // left click on the victory screen (default: world)
    BattleHook on_battle_script;  // battle start: make the battle script active
    BattleHook on_display_start;  // battle start: load the display resources
    BattleHook on_editor_frame;   // phase -2
    // Every sound the battle plays, for tests and traces.
    std::function<void(const std::string&)> on_sound;
    // One line per action of the battle (moves, attacks, turns, defending, deaths).
    std::function<void(const std::string&)> on_event;

    // ---- lifecycle ---------------------------------------------------------------------
    // Rebuilds the roster, loads the stage of the player's current stage number, takes a
    // quick-start request.
    void Initialize();
    void BattleStart();
    // One frame of logic (the scene's UpdateScene).
    void Update();
    // The per-frame steps that run from the draw step: one frame of a move animation, of
    // an attack effect, or of an attack's resolution.
    void AnimationStep();

    // ---- stage set-up ------------------------------------------------------------------
    void LoadStage(const StageDef& def);
    void LoadFreeStage(const FreeStageDef& def);

    // ---- flow ------------------------------------------------------------------------
    void HoverStep();
    void SortieFrame();
    void CommandPhase();
    void GivingPhase();
    void EndPlayerTurn();
    void StartAutomaticPlay();
    void ComputerFrame();
    void VictoryClick();
    void DefeatClick();
    void OnVictory();
    void OnDefeat();

    // ---- commands --------------------------------------------------------------------
    void OperateTurn(BattleUnit& unit);
    void OperateMove(BattleUnit& unit);
    void OperateAttack(BattleUnit& unit);
    void OperateDefend(BattleUnit& unit);
    void ShowTurn(BattleUnit& unit);
    void ShowMove(BattleUnit& unit);
    void ShowAttack(BattleUnit& unit);
    void ShowDefend(BattleUnit& unit);
    void ShowCommand(int command_index, BattleUnit& unit);
    void StartMove(BattleUnit& unit, int x, int y, int base);
    void MoveAnimationFrame();

    // ---- attacks -----------------------------------------------------------------------
    void AimAttack(BattleUnit& unit);
    void LaunchAttack(BattleUnit& unit, int slot, int x, int y, bool computer);
    void ComputerAttackDisplay();
    void EffectFrame();
    void ResolveAttackFrame();

    // ---- helpers -----------------------------------------------------------------------
    void Rebuild() { map.RebuildOccupancy(units); }
    void Sound(const char* name);
    void Event(const std::string& text);
    void ClearPlan();
    void AddPlan(BattleUnit* unit, int kind, int value, int x, int y);
    // Removes the plan markers that no longer mean anything once `fallen` leaves the
    // field: its own, and attack markers whose area covers the cell it stood on.
    void DropPlanAround(const BattleUnit& fallen);
    bool PartyAlive() const { return !units[kSideParty][0].Empty(); }
    BattleUnit* CursorUnit();
    // Moves the computer cursor to the next live unit from its slot on, passing to the
    // following sides; false after side 3.
    bool SeekLiveUnit();
    void RegainAp(int side);
    void ClearDefending(int side);
    // Sets every unit reference of the state that points at `from` to `to`.
    void RemapUnit(const BattleUnit* from, BattleUnit* to);
    // The largest area of any attack on the field; the damage lists are sized by it.
    void SizeDamageLists(size_t area);
};
