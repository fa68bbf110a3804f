/*
 * Draws and drives the save and load screens over the shared slot list. Each screen runs a small
 * state cycle held in SubScreenState. In state 0, Browse tracks the hovered row and moves to state
 * 1 on a left click over a choosable row. In state 1, Confirmed waits for a left click, which
 * saves or loads, or a right click, which goes back to 0. Draw sets selection_valid when the
 * hovered row is choosable, and Browse needs that flag as well as its own check of the row. A
 * finished load sets state -1 for the owner.
 */
#include "screens/base/save_screens.h"

#include <cstdio>
#include <string>

#include "data/player/save_slots.h"
#include "data/tables/database.h"
#include "kit/sjis.h"
#include "rules/scenario/global_state.h"
#include "screens/common/assets.h"
#include "screens/common/sound_manager.h"
#include "screens/common/window_frame.h"

namespace {

constexpr kit::Color kWhite = 0xFFFFFF;
constexpr kit::Color kHovered = 0x00FF99;

// The texts that tell the two screens apart.
struct ScreenTexts {
    const char* heading;
    const char* question;
    const char* confirm;
};

constexpr ScreenTexts kSaveTexts{"セーブ先の選択", "セーブしますか？", "左クリック：セーブ"};
constexpr ScreenTexts kLoadTexts{"ロード元の選択", "ロードしますか？", "左クリック：ロード"};

const SaveSlot& SlotAt(int row) { return *Saves().Slot(row); }

bool IsSlotRow(int row) { return row >= 0 && row < kSaveSlotCount; }

// The slot row under the pointer, or -1.
int RowUnderPointer() {
    int column = -1, row = -1;
    // Rows are 28 pixels tall, starting at y 57 inside the 550-wide window; only the row is used,
    // and any row outside the slot range becomes -1.
    ListHit(Global().mouse, 15, 57, 550, 28, column, row);
    return IsSlotRow(row) ? row : -1;
}

// The story stage a slot stands at, as the player would meet it now (the live variant).
const StageDef& ChapterOf(const SaveSlot& slot) {
    // A default-constructed stage is returned when the lookup misses, so callers always get a
    // reference to read the title and synopsis from.
    static const StageDef kNone;
    const auto& stages = Db().story_stages;
    const auto it =
        stages.find(StageKey(slot.story_progress, slot.difficulty, Player().stage_variant));
    return it == stages.end() ? kNone : it->second;
}

std::string ChapterLine(const SaveSlot& slot) {
    char line[512];
    // story_progress counts from zero, so progress 0 is shown as chapter 1; snprintf truncates
    // anything past 511 bytes.
    std::snprintf(line, sizeof line, SJ("第%d話「%s」").c_str(), slot.story_progress + 1,
                  ChapterOf(slot).title.c_str());
    return line;
}

void DrawSlotScreen(const SubScreenState& menu, const ScreenTexts& texts) {
    const GameAssets& a = Assets();
    DrawWindowFrame(15, 10, 550, 345);
    kit::DrawText(49, 27, SJ(texts.heading), kWhite, a.main.handle);
    for (int i = 0; i < kSaveSlotCount; ++i) {
        const SaveSlot& slot = SlotAt(i);
        const int y = 57 + 28 * i;
        const kit::Color colour = i == menu.hovered_row ? kHovered : kWhite;
        if (slot.Empty()) {
            kit::DrawText(49, y, SJ("――――――――――――――"), colour, a.medium.handle);
        } else {
            // Any nonzero difficulty is the hard mode and gets its own letter and colour; the
            // standard mode is 0.
            const bool hard = slot.difficulty != 0;
            kit::DrawText(25, y, SJ(hard ? "Ｖ" : "Ｓ"), hard ? 0xFF99FF : 0x00BFFF, a.medium.handle);
            kit::DrawText(49, y, ChapterLine(slot), colour, a.medium.handle);
        }
        kit::DrawText(324, y, slot.label, colour, a.medium.handle);
    }
    // The details below the window appear only for a real row that holds data; hovered_row is -1
    // when the pointer is off the list.
    if (IsSlotRow(menu.hovered_row) && !SlotAt(menu.hovered_row).Empty()) {
        const SaveSlot& slot = SlotAt(menu.hovered_row);
        kit::DrawText(45, 390, ChapterLine(slot), kWhite, a.medium.handle);
        kit::DrawText(45, 418, ChapterOf(slot).synopsis, kWhite, a.medium.handle);
    }
    // Browse is not called in state 1, so hovered_row still names the slot that was clicked when
    // the question was asked.
    if (menu.state == 1) {
        DrawConfirmDialog({.question = &SJ(texts.question),
                           .confirm_line = &SJ(texts.confirm),
                           .item = &SlotAt(menu.hovered_row).label,
                           .wide = true});
    }
}

// Browsing: follows the pointer and asks about a choosable slot that is clicked.
void Browse(SubScreenState& menu, bool (*choosable)(int row)) {
    menu.hovered_row = RowUnderPointer();
    // The row is checked again here with the screen's own rule, because selection_valid alone says
    // nothing about which row it was set for.
    if (ClickedOnly(Global().mouse, kLeft) && menu.selection_valid && choosable(menu.hovered_row)) {
        menu.state = 1;
        Sounds().PlaySound("select", kChannelSecond, false);
    }
}

// The question: true when the left click confirmed; a right click goes back to the list.
bool Confirmed(SubScreenState& menu) {
    MouseState& mouse = Global().mouse;
    if (ClickedOnly(mouse, kLeft)) {
        // The click is consumed so nothing else acting on the mouse this frame sees it.
        mouse.Consume(kLeft);
        return true;
    }
    if (ClickedOnly(mouse, kRight)) {
        mouse.Consume(kRight);
        menu.state = 0;
        Sounds().PlaySound("cancel", kChannelSecond, false);
    }
    return false;
}

// Saving accepts any row, empty or not; loading accepts only rows with data.
bool AnySlot(int row) { return IsSlotRow(row); }
bool SlotWithData(int row) { return IsSlotRow(row) && !SlotAt(row).Empty(); }

}  // namespace

void SAVEDATA::Update(SubScreenState& menu) {
    if (menu.state == 0) {
        Browse(menu, AnySlot);
    } else if (menu.state == 1 && Confirmed(menu)) {
        // After saving, the state returns to 0 and the screen stays open, so the next Draw shows
        // the new slot contents.
        CaptureSaveSlot(menu.hovered_row);
        menu.state = 0;
        Sounds().PlaySound("select", kChannelSecond, false);
    }
}

void SAVEDATA::Draw(SubScreenState& menu) {
    if (menu.state == 0 && AnySlot(menu.hovered_row)) menu.selection_valid = true;
    DrawSlotScreen(menu, kSaveTexts);
}

void LOADDATA::Update(SubScreenState& menu) {
    if (menu.state == 0) {
        Browse(menu, SlotWithData);
    } else if (menu.state == 1 && Confirmed(menu)) {
        ApplySaveSlot(menu.hovered_row);
        // State -1 tells the owner to close the screen once the load is applied.
        menu.state = -1;
        Sounds().PlaySound("select", kChannelSecond, false);
    }
}

void LOADDATA::Draw(SubScreenState& menu) {
    if (menu.state == 0 && SlotWithData(menu.hovered_row)) menu.selection_valid = true;
    DrawSlotScreen(menu, kLoadTexts);
}
