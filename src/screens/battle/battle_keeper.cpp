/*
 * Keeps a battle's suspend file and its per-turn history for rewinding. ResumeFromGlobal runs when
 * the scene starts, Update and Draw handle the rewind button and turn list each frame, and
 * EndFrame does the file work after the frame: writing at each player turn's start, applying a
 * chosen rewind, and removing the file once the battle ends. Suspend and Left write or remove the
 * file when the scene is left early, and file_removed_ stops every later write once the file is
 * gone.
 */
#include "screens/battle/battle_keeper.h"

#include <algorithm>
#include <cstdio>

#include "data/player/suspend_file.h"
#include "data/tables/database.h"
#include "kit/sjis.h"
#include "rules/battle/battle_snapshot.h"
#include "rules/scenario/global_state.h"
#include "screens/battle/display_style.h"
#include "screens/common/sound_manager.h"
#include "screens/common/window_frame.h"

using namespace battle_display;

namespace {

bool OnButton(const MouseState& mouse) {
    return PointInRect(mouse.x, mouse.y, kRewindButtonLeft, kRewindButtonTop, kRewindButtonRight,
                       kRewindButtonBottom);
}

}  // namespace

BattleKeeper::BattleKeeper(BattleState& battle) : b_(battle), ops_(RealSaveFileOps()) {}

bool BattleKeeper::Active() const {
    // Stages with no stage kind and the stage editor keep no file and offer no rewind.
    return StageKindOf(b_.stage_number) != StageKind::None && b_.phase != kPhaseEditor;
}

bool BattleKeeper::Ended() const {
    return b_.phase == kPhaseVictory || b_.phase == kPhaseDefeat;
}

bool BattleKeeper::ResumeFromGlobal() {
    GlobalState& g = Global();
    if (!g.resume_battle) {
        // Asks EndFrame for one write, so a fresh battle has a file after its first frame.
        keep_now_ = Active();
        return false;
    }
    g.resume_battle = false;
    const std::vector<std::uint8_t> bytes = std::move(g.suspended_battle);
    // Leaves the global buffer empty whatever state the move left it in.
    g.suspended_battle.clear();
    // This frame's pointer was sampled before the battle existed: the battle's mouse as
    // it was saved takes it in again, as the next frame of that battle would have. A
    // button still down from the question's click is no new click.
    MouseState& mouse = g.mouse;
    // The wheel is kept aside and put back afterwards, because the restore replaces the mouse
    // state.
    const std::int32_t wheel = mouse.wheel;
    if (!RestoreLiveBattle(bytes, b_)) {
        std::fprintf(stderr, "valnesta: the suspended battle does not fit this stage; it starts afresh\n");
        keep_now_ = Active();
        return false;
    }
    SamplePosition(mouse, static_cast<int>(SceneId::Battle));
    SampleButtons(mouse);
    for (int button : {kLeft, kMiddle, kRight})
        if (mouse.Button(button) == kPressed) mouse.Button(button) = kHeld;
    mouse.wheel = wheel;
    // The file holds the battle, not the turns before it: the list starts again with the
    // next turn of the player's side.
    return true;
}

bool BattleKeeper::RewindOffered() const {
    // While a script holds the battle (a page, or a tutorial step waiting for its action)
    // the button is not offered: the script owns the clicks then, and a button that lit up
    // under the pointer but did nothing would look broken.
    const ScriptState& script = Global().script;
    const bool script_holds = script.active != ScriptPhase::None;
    return Active() && b_.phase == kPhaseCommand && !b_.dialog_open && !b_.animation &&
           !b_.auto_battle && !script_holds && b_.PartyAlive() && !history_.Records().empty() &&
           RewindAllowed(b_.player.difficulty, Global().comfort);
}

int BattleKeeper::HoveredRow() const {
    const MouseState& mouse = Global().mouse;
    // Only the list's text column counts; rows are numbered from the list's top, so with an offset
    // of 3 the second visible row is record 4.
    if (mouse.x < 220 || mouse.x >= 580 || mouse.y < kRewindListTop) return -1;
    const int row = (mouse.y - kRewindListTop) / kRewindRowPitch;
    const int index = list_offset_ + row;
    if (row >= kRewindRows || index >= static_cast<int>(history_.Records().size())) return -1;
    return index;
}

bool BattleKeeper::Update() {
    MouseState& mouse = Global().mouse;
    if (list_open_) {
        // The list closes without taking input once rewinding stops being offered, for example
        // when a script takes hold.
        if (!RewindOffered()) {
            list_open_ = false;
            return false;
        }
        const int count = static_cast<int>(history_.Records().size());
        if (mouse.wheel != 0)
            list_offset_ = std::clamp(list_offset_ - mouse.wheel, 0, std::max(0, count - kRewindRows));
        if (ClickedOnly(mouse, kRight)) {
            mouse.Consume(kRight);
            list_open_ = false;
            Sounds().PlaySound("cancel", kChannelSecond, false);
        } else if (ClickedOnly(mouse, kLeft)) {
            mouse.Consume(kLeft);
            const int row = HoveredRow();
            if (row >= 0) {
                // The rewind is only recorded here; EndFrame applies it after the frame.
                pending_rewind_ = static_cast<size_t>(row);
                list_open_ = false;
                Sounds().PlaySound("select", kChannelSecond, false);
            }
        }
        // Every frame the list is open takes the input, including a left click off the rows, which
        // is consumed and leaves the list open.
        return true;
    }
    if (RewindOffered() && ClickedOnly(mouse, kLeft) && OnButton(mouse)) {
        mouse.Consume(kLeft);
        list_open_ = true;
        const int count = static_cast<int>(history_.Records().size());
        // Opens scrolled to the end, so the most recent turns are shown.
        list_offset_ = std::max(0, count - kRewindRows);
        Sounds().PlaySound("select", kChannelSecond, false);
        return true;
    }
    return false;
}

void BattleKeeper::Draw() const {
    if (!Active() || b_.phase == kPhaseSortie || Ended()) return;
    const MouseState& mouse = Global().mouse;
    static const std::string kButton = SJ("巻戻し");
    const bool offered = RewindOffered();
    Text(kRewindButtonLeft, 15, kButton, !offered ? kGrey : OnButton(mouse) ? kGreen : kWhite,
         SmallFont());
    if (!list_open_) return;
    DrawWindowFrame(200, 80, 400, 250);
    static const std::string kTitle = SJ("戻るターンの選択");
    const GameFont& main = MainFont();
    // Centres the title in the 400-pixel-wide window that starts at x 200.
    Text(200 + (400 - Assets().Width(kTitle, main)) / 2, 90, kTitle, kCyan, main);
    const auto& records = history_.Records();
    const int hovered = HoveredRow();
    for (int row = 0; row < kRewindRows; ++row) {
        const int index = list_offset_ + row;
        if (index >= static_cast<int>(records.size())) break;
        const TurnRecord& r = records[static_cast<size_t>(index)];
        const SideTotals& own = r.sides[kSideParty];
        const SideTotals& enemy = r.sides[kSideEnemy];
        const std::string line =
            Format(SJ("ターン%d　味方%d/%d　HP%d　敵%d/%d　HP%d"), r.turn, own.live, own.start,
                   own.hp, enemy.live, enemy.start, enemy.hp);
        Text(220, kRewindListTop + kRewindRowPitch * row, line,
             index == hovered ? kGreen : kWhite, SmallFont());
    }
    Text(250, 300, SJ("右クリック：キャンセル"), kWhite, SmallFont());
}

void BattleKeeper::Write() {
    const std::vector<std::uint8_t> bytes = CaptureLiveBattle(b_);
    WriteSuspendFile(bytes, ops_);
}

void BattleKeeper::EndFrame() {
    if (!Active() || file_removed_) return;
    // The first frame after victory or defeat removes the file and the history; file_removed_ then
    // makes this, Suspend and Left do nothing.
    if (Ended()) {
        RemoveSuspendFile();
        file_removed_ = true;
        history_.Clear();
        return;
    }
    if (pending_rewind_) {
        const size_t i = *pending_rewind_;
        // Taken and cleared before the restore, so a failed restore is not tried again.
        pending_rewind_.reset();
        if (i < history_.Records().size()) {
            // The pointer stays where the player holds it; the battle goes back.
            const MouseState mouse = Global().mouse;
            const std::vector<std::uint8_t> bytes = history_.Records()[i].snapshot;
            // The restore overwrites the global mouse, so the copy taken before it is put back; on
            // failure the battle, history and file stay as they were.
            if (RestoreLiveBattle(bytes, b_)) {
                Global().mouse = mouse;
                // Drops the turns after the chosen one and rewrites the file with the restored
                // battle.
                history_.DropAfter(i);
                Write();
            }
        }
        return;
    }
    if (b_.player_turn_began) {
        // Each player turn's start writes the file and adds a history record with the turn counter
        // and side totals; this write also stands in for a pending keep_now_.
        b_.player_turn_began = 0;
        std::vector<std::uint8_t> bytes = CaptureLiveBattle(b_);
        WriteSuspendFile(bytes, ops_);
        history_.Keep(b_.turn_counter, b_.sides, std::move(bytes));
        keep_now_ = false;
        return;
    }
    if (keep_now_) {
        keep_now_ = false;
        Write();
    }
}

void BattleKeeper::Suspend() {
    // Writes only for a running battle whose file is still present.
    if (!Active() || file_removed_ || Ended()) return;
    Write();
}

void BattleKeeper::Left() {
    if (!Active() || file_removed_) return;
    // Removes the file but leaves the history as it is.
    RemoveSuspendFile();
    file_removed_ = true;
}
