// A battle frozen between two frames, as bytes: the battle record with every unit and
// every field mark, the player data as it stands, the scenario engine's state, the mouse
// and the random source. Loading the bytes into a battle built for the same stage gives
// a battle whose next frames and later random draws are those it would have had. The
// suspend file and the rewind list both hold these bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "rules/battle/battle_state.h"

struct MouseState;
struct ScriptState;

// What the resume question and the rewind list show of a snapshot without loading it.
struct SnapshotSummary {
    std::int32_t stage_number = -1;
    std::int32_t difficulty = 0;
    std::int32_t stage_variant = 0;
    std::string title;  // the stage's title (a free stage: its place)
    std::int32_t phase = 0;
    std::int32_t turn = 0;
};

// The parts of the run a snapshot holds besides the battle and its player data.
struct SnapshotRun {
    ScriptState* script = nullptr;
    MouseState* mouse = nullptr;
    std::string* trigger_name = nullptr;
    std::uint8_t* cursor_shown = nullptr;
    std::string random_state;  // filled by a load; the caller hands it to the kit
};

// The title a battle of this stage shows in the resume question.
std::string StageTitle(const BattleState& battle);

std::vector<std::uint8_t> CaptureBattle(const BattleState& battle, const SnapshotRun& run);
std::optional<SnapshotSummary> ReadSnapshotSummary(std::span<const std::uint8_t> bytes);
// Loads the player data alone (the battle is built from it before the rest is loaded).
bool LoadSnapshotPlayer(std::span<const std::uint8_t> bytes, PlayerData& player);
// Loads everything into the battle (and its player data) and the run's parts. On false
// the targets may hold part of the bytes: check first with SnapshotLoads.
bool LoadBattle(std::span<const std::uint8_t> bytes, BattleState& battle, SnapshotRun& run);
// Whether the bytes load whole, tried on scratch copies (nothing live changes).
bool SnapshotLoads(std::span<const std::uint8_t> bytes);

// The run's parts of the global state (its script, mouse, trigger name and cursor).
SnapshotRun GlobalRun();
// Captures the battle with the global state and the kit's random source.
std::vector<std::uint8_t> CaptureLiveBattle(const BattleState& battle);
// Checks the bytes on scratch copies, then loads them into the battle, the global state
// and the random source. False (and nothing changed) when they do not load.
bool RestoreLiveBattle(std::span<const std::uint8_t> bytes, BattleState& battle);
