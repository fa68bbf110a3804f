/*
 * Lays out and runs the comfort settings panel. A fixed table of row texts gives each row's label,
 * choices and help line, and pixel constants place them. Each frame, UpdateAndDrawComfortPanel
 * hit-tests the pointer against the choice boxes and writes a left click straight into the global
 * ComfortSettings. It then draws the frame, the labels and the choices, and last the help line of
 * the row under the pointer. ComfortChosen and ApplyComfortChoice map between row indices and
 * settings fields, so a choice clicked this frame is drawn as chosen in the same frame.
 */
#include "screens/base/comfort_panel.h"

#include <array>
#include <string>

#include "kit/sjis.h"
#include "rules/core/comfort.h"
#include "rules/scenario/global_state.h"
#include "screens/common/assets.h"
#include "screens/common/sound_manager.h"
#include "screens/common/window_frame.h"

namespace {

constexpr kit::Color kWhite = 0xFFFFFF;
constexpr kit::Color kHovered = 0x00FF99;
constexpr kit::Color kChosen = 0xFFD700;

// The panel rectangle is both drawn as the window frame and used by ComfortRowAt to decide which
// row's help to show.
constexpr int kPanelLeft = 138, kPanelTop = 15, kPanelWidth = 647, kPanelHeight = 300;
constexpr int kLabelX = 158;
constexpr int kFirstRowY = 35;
constexpr int kRowStep = 64;
constexpr int kChoiceY = 28;  // below the row's label
constexpr int kChoiceX = 178;
constexpr int kChoiceStep = 110;
constexpr int kChoiceWidth = 100;
constexpr int kChoiceHeight = 24;

constexpr int kHelpY = 285;  // one line under the rows, for the row under the pointer

// Only the first `count` of the three choice slots are used; the unused slot of a two-choice row
// holds an empty string and is never drawn or hit.
struct RowText {
    const char* label;
    std::array<const char*, 3> choices;
    int count;
    const char* help;  // what the setting does, shown while the pointer is on its row
};

// Indexed by ComfortRow, so the order must match the enum: battle speed, colour-safe,
// auto-advance, rewind on hard. For the two-choice rows index 0 is off and index 1 is on.
constexpr std::array<RowText, static_cast<std::size_t>(ComfortRow::Count)> kRows = {{
    {"◇戦闘速度", {"標準", "高速", "最速"}, 3,
     "敵の手番を短く見せます（最速は味方も）。結果は同じです。"},
    {"◇色覚サポート配色", {"オフ", "オン", ""}, 2,
     "戦場の色分けを、色覚の違いでも見分けやすい色と模様にします。"},
    {"◇メッセージのオート送り", {"オフ", "オン", ""}, 2,
     "会話のページを、読む時間をおいて自動でめくります。"},
    {"◇Ｖネスタでも巻き戻し", {"オフ", "オン", ""}, 2,
     "Ｖネスタモードでも、ターンの巻き戻しを使えるようにします。"},
}};

const RowText& TextOf(ComfortRow row) { return kRows[static_cast<std::size_t>(row)]; }

}  // namespace

ComfortChoice ComfortChoiceAt(int x, int y) {
    for (int row = 0; row < static_cast<int>(ComfortRow::Count); ++row) {
        // The hit band starts 2 pixels above the drawn choice text and is kChoiceHeight tall; for
        // row 1 the top is 35 + 64 + 28 - 2 = 125, so y from 125 to 148 hits.
        const int top = kFirstRowY + kRowStep * row + kChoiceY - 2;
        if (y < top || y >= top + kChoiceHeight) continue;
        // Only the row's own choices are tested, so the empty third slot of a two-choice row is
        // never hit; choice 1 spans x from 288 to 387.
        for (int choice = 0; choice < TextOf(static_cast<ComfortRow>(row)).count; ++choice) {
            const int left = kChoiceX + kChoiceStep * choice;
            if (x >= left && x < left + kChoiceWidth) return {row, choice};
        }
    }
    // Off every choice: the default row -1 and choice -1, which ApplyComfortChoice ignores.
    return {};
}

int ComfortChoiceCount(ComfortRow row) { return TextOf(row).count; }

// Battle speed returns its enum value as the choice index, so a stored value of 2 marks the third
// choice; the Count case gives 0.
int ComfortChosen(const ComfortSettings& settings, ComfortRow row) {
    switch (row) {
        case ComfortRow::BattleSpeed:
            return static_cast<int>(settings.battle_speed);
        case ComfortRow::ColourSafe:
            return settings.colour_safe ? 1 : 0;
        case ComfortRow::AutoAdvance:
            return settings.auto_advance ? 1 : 0;
        case ComfortRow::RewindOnHard:
            return settings.rewind_on_hard ? 1 : 0;
        case ComfortRow::Count:
            break;
    }
    return 0;
}

// Rows or choices out of range are ignored, so the default result of ComfortChoiceAt changes
// nothing.
void ApplyComfortChoice(ComfortSettings& settings, ComfortChoice choice) {
    if (choice.row < 0 || choice.row >= static_cast<int>(ComfortRow::Count)) return;
    const auto row = static_cast<ComfortRow>(choice.row);
    if (choice.choice < 0 || choice.choice >= ComfortChoiceCount(row)) return;
    const bool on = choice.choice == 1;
    switch (row) {
        case ComfortRow::BattleSpeed:
            // The choice index is cast to BattleSpeed, so the order 標準, 高速, 最速 in the table must
            // follow the enum's values.
            settings.battle_speed = static_cast<BattleSpeed>(choice.choice);
            break;
        case ComfortRow::ColourSafe:
            settings.colour_safe = on;
            break;
        case ComfortRow::AutoAdvance:
            settings.auto_advance = on;
            break;
        case ComfortRow::RewindOnHard:
            settings.rewind_on_hard = on;
            break;
        case ComfortRow::Count:
            break;
    }
}

// Unlike ComfortChoiceAt, this tests whole row bands 64 pixels tall: y from 35 to 98 is row 0; y
// from 291 down the panel gives 4, which is past the last row and returns -1.
int ComfortRowAt(int x, int y) {
    if (x < kPanelLeft || x >= kPanelLeft + kPanelWidth || y < kFirstRowY) return -1;
    const int row = (y - kFirstRowY) / kRowStep;
    return row < static_cast<int>(ComfortRow::Count) ? row : -1;
}

void UpdateAndDrawComfortPanel() {
    MouseState& mouse = Global().mouse;
    ComfortSettings& settings = Global().comfort;
    // The hover is found once, before the click, so the same result drives both the click and the
    // highlight drawn below.
    const ComfortChoice hovered = ComfortChoiceAt(mouse.x, mouse.y);
    if (hovered.row >= 0 && ClickedOnly(mouse, kLeft)) {
        ApplyComfortChoice(settings, hovered);
        mouse.Consume(kLeft);
        Sounds().PlaySound("select", kChannelSecond, false);
    }

    const kit::Handle font = Assets().medium.handle;
    DrawWindowFrame(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
    for (int row = 0; row < static_cast<int>(ComfortRow::Count); ++row) {
        const RowText& text = TextOf(static_cast<ComfortRow>(row));
        const int y = kFirstRowY + kRowStep * row;
        kit::DrawText(kLabelX, y, SJ(text.label), kWhite, font);
        const int chosen = ComfortChosen(settings, static_cast<ComfortRow>(row));
        for (int choice = 0; choice < text.count; ++choice) {
            // The mark, not only the colour, tells which choice holds.
            const bool is_chosen = choice == chosen;
            const bool is_hovered = hovered.row == row && hovered.choice == choice;
            const std::string label = SJ(is_chosen ? "●" : "○") + SJ(text.choices[size_t(choice)]);
            // The hover colour wins over the chosen colour; the filled or hollow circle still
            // shows which choice holds.
            kit::DrawText(kChoiceX + kChoiceStep * choice, y + kChoiceY, label,
                          is_hovered  ? kHovered
                          : is_chosen ? kChosen
                                      : kWhite,
                          font);
        }
    }
    // The help line follows the whole row band, so the pointer anywhere across a row, not only on
    // a choice, shows its help.
    const int help_row = ComfortRowAt(mouse.x, mouse.y);
    if (help_row >= 0) kit::DrawText(kLabelX, kHelpY, SJ(kRows[size_t(help_row)].help), kWhite, font);
}
