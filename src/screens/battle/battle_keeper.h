// Keeps the battle safe and lets the player go back: the battle is written to the
// suspend file when it starts, at every turn of the player's side and when the program
// ends in the middle of it; the file goes when the battle ends. Every turn of the
// player's side is also kept in memory, and the rewind button in the command panel opens
// the list of them. Everything here happens between two frames, where the battle's
// bytes describe it whole.
#pragma once

#include <functional>
#include <optional>

#include "data/player/save_files.h"
#include "rules/battle/battle_state.h"
#include "rules/battle/turn_history.h"

// The rewind button: the command panel's top row, right of the turn number.
constexpr int kRewindButtonLeft = 79, kRewindButtonTop = 14;
constexpr int kRewindButtonRight = 117, kRewindButtonBottom = 28;
// The list: the dialogs' window; rows from y 126, 24 pixels apart.
constexpr int kRewindListTop = 126, kRewindRowPitch = 24, kRewindRows = 7;

class BattleKeeper {
  public:
    explicit BattleKeeper(BattleState& battle);

    // Whether this battle is kept at all (the stage editor's field is not).
    bool Active() const;
    // The scene has just been set up: a battle loaded from the suspend file (true), or a
    // fresh one, which is kept at the end of its first frame.
    bool ResumeFromGlobal();
    // Input before the battle's own update; true when the frame was the keeper's (the
    // rewind list is open, or its button was clicked).
    bool Update();
    // The rewind button and, when open, the list (drawn over the battle, under the pointer).
    void Draw() const;
    // The end of a frame: the turn kept, the rewind carried out or the ended battle's
    // file removed.
    void EndFrame();
    // The program ends in the middle of the battle.
    void Suspend();
    // The scene is left for another one: the battle is over.
    void Left();

    const TurnHistory& History() const { return history_; }
    bool RewindOffered() const;
    bool ListOpen() const { return list_open_; }
    // Tests: goes back to record i at the end of this frame, as a click in the list does.
    void RequestRewind(size_t i) { pending_rewind_ = i; }
    // Tests: the file operations the keeper writes through.
    void UseFileOps(SaveFileOps ops) { ops_ = std::move(ops); }

  private:
    bool Ended() const;
    void Write();
    int HoveredRow() const;

    BattleState& b_;
    TurnHistory history_;
    SaveFileOps ops_;
    bool keep_now_ = false;
    bool list_open_ = false;
    int list_offset_ = 0;
    std::optional<size_t> pending_rewind_;
    bool file_removed_ = false;
};
