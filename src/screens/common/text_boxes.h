// The fixed boxes the game draws shipped texts in, all in one place, each with the drawing
// code it is taken from. A text's first line starts at (x, y) and each further line one
// font size lower (the kit's line pitch); every line must end at or before `right`, and
// the last one at or before `bottom` (0: no bottom, the text scrolls). Window frames are
// given as their rectangle (x, y, width, height); the frame's border lies outside it.
#pragma once

#include "screens/common/assets.h"

struct TextBox {
    const char* name;  // in the findings
    int x, y;
    int font_size;
    int right, bottom;
};

namespace text_box {

// screens/battle/overlays.cpp, DrawDefeatScreen: frame (200, 80, 400, 250); the advice
// under "戦術アドバイス" at (220, 220), main font.
inline constexpr TextBox kDefeatAdvice{
    "the defeat screen's window", 220, 220, kMainFontSize, 600, 330};

// screens/base/base_menu_draw.cpp, BaseMenu::Draw: the base menu's lower panel, frame
// (15, 360, 770, 225). screens/base/option_panels.cpp, DrawStageRecord: the synopsis or the hints
// at (295, 418), medium font.
inline constexpr TextBox kStagePanelPage{
    "the world map's stage panel", 295, 418, kMediumFontSize, 785, 585};
// screens/base/save_screens.cpp, DrawSlotScreen: the synopsis of the hovered slot at (45, 418) in
// the same lower panel.
inline constexpr TextBox kSaveSlotSynopsis{
    "the save screen's lower panel", 45, 418, kMediumFontSize, 785, 585};
// screens/base/option_panels.cpp, DrawStageLines: "第%d話「%s」" (or "ex.%d「%s」") at (45, 446),
// medium font; the page text's column begins at x 295.
inline constexpr TextBox kStagePanelTitle{
    "the stage panel's title column", 45, 446, kMediumFontSize, 295, 585};
// screens/base/save_screens.cpp, DrawSlotScreen: "第%d話「%s」" at (49, 57 + 28 i), medium font; the
// slot's label begins at x 324 (the lowest row, 9, is the one checked for the bottom).
inline constexpr TextBox kSaveSlotTitle{
    "the save screen's slot list", 49, 57 + 28 * 9, kMediumFontSize, 324, 355};

// screens/base/edit_attack.cpp, EDITATTACK::Draw: frame (477, 10, 308, 345); the explanation at
// (497, 252), medium font.
inline constexpr TextBox kAttackEditExplanation{
    "the attack equipping screen", 497, 252, kMediumFontSize, 785, 355};
// screens/base/shop_common.cpp, DrawAttackDetails: frame (420, 10, 365, 345); the explanation at
// (440, 237) in the attack shop (shop_buy_attack.cpp) and at (440, 257) in the sell shop
// and the attack encyclopedia (shop_sell_attack.cpp, books.cpp), medium font.
inline constexpr TextBox kAttackListExplanation{
    "the attack shops and encyclopedia", 440, 257, kMediumFontSize, 785, 355};
// screens/base/edit_job.cpp, DrawHoveredJob: frame (370, 10, 415, 345); the explanation at
// (513, 272), medium font.
inline constexpr TextBox kJobEditExplanation{"the job changing screen", 513, 272,
                                             kMediumFontSize,           785, 355};
// screens/base/shop_common.cpp, DrawJobDetails: frame (320, 10, 465, 345); the explanation at
// (450, 272) in the job shop and the job encyclopedia (shop_job.cpp, books.cpp).
inline constexpr TextBox kJobListExplanation{
    "the job shop and encyclopedia", 450, 272, kMediumFontSize, 785, 355};

// screens/story/end_roll.cpp, EndRollFrame: each credit line at x 100, main font, scrolling up
// the 800-pixel screen.
inline constexpr TextBox kCredits{"the end roll's screen", 100, 0, kMainFontSize, 800, 0};

// screens/story/script_layer.cpp, DrawScriptLayer: the message box, frame (15, 360, 770, 225);
// the three page lines at (242, 410 + 40 i) and the choice rows at the same places, main
// font. Rows are 40 pixels apart, so `bottom` limits the question and three choices.
inline constexpr TextBox kMessageWindow{"the message window", 242, 410, kMainFontSize, 785, 585};
inline constexpr int kMessageRowPitch = 40;
// The name box, frame (15, 295, 202, 65): the speaker at (35, 317), main font.
inline constexpr TextBox kNameBox{"the name box", 35, 317, kMainFontSize, 217, 360};
// scenario/script_commands.cpp (Message) and script_layer.cpp (DrawPopup): the popup's
// frame is as wide as its widest line in the small font + 32 and must stay on the screen.
inline constexpr TextBox kPopupScreen{"the screen", 0, 0, kSmallFontSize, 800, 600};

}  // namespace text_box
