/*
 * Draws the script's message layer and its popup over the scene. DrawScriptLayer returns early
 * unless the window is active and not waiting on a trigger. In the battle scene it also needs the
 * battle to be idle with phase at most 1. It then draws the darkness box and, except during a wait
 * outside option mode, the window frames, skip label, auto toggle, face and speaker. Last come
 * three message lines, a marked backlog page, or the option list. PopupGeometry sizes the popup
 * from its lines, and DrawPopup draws it with that geometry.
 */
#include "screens/story/script_layer.h"

#include <algorithm>
#include <string>

#include "kit/sjis.h"
#include "rules/scenario/global_state.h"
#include "rules/scenario/script_battle_view.h"
#include "rules/scenario/script_comfort.h"
#include "screens/common/assets.h"
#include "screens/common/window_frame.h"

namespace {
constexpr kit::Color kWhite = 0xFFFFFF;
constexpr kit::Color kHovered = 0x00FF99;
constexpr kit::Color kBacklogMark = 0xFFD700;

// The auto-advance toggle: its name, and a lamp that is lit while pages turn by themselves.
void DrawAutoToggle(const MouseState& mouse, kit::Handle font) {
    DrawWindowFrame(kAutoBoxLeft, kAutoBoxTop, kAutoBoxWidth, kAutoBoxHeight);
    const bool on = Global().comfort.auto_advance;
    const int lamp_x = kAutoBoxLeft + 14, lamp_y = kAutoBoxTop + 26;
    // The lamp is filled and highlighted when auto-advance is on, and drawn as a white outline
    // when it is off.
    kit::DrawBox(lamp_x, lamp_y, lamp_x + 12, lamp_y + 12, on ? kHovered : kWhite, on);
    kit::DrawText(kAutoBoxLeft + 34, kAutoBoxTop + 22, SJ("オート"),
                  PointInAutoBox(mouse.x, mouse.y) ? kHovered : kWhite, font);
}
}  // namespace

void DrawScriptLayer(SceneId scene, const ScriptBattleView* battle) {
    const ScriptState& s = Global().script;
    const MouseState& mouse = Global().mouse;
    // A battle view is ignored outside the battle scene, so other scenes never depend on its
    // state.
    if (scene != SceneId::Battle) battle = nullptr;
    if (!s.window_active || s.trigger_wait) return;
    if (battle && (battle->Busy() || battle->Phase() > 1)) return;
    // The darkness is drawn before the wait check, so fades still darken the screen while the
    // window stays hidden.
    if (s.darkness > 0) kit::DrawBox(0, 0, kit::kScreenWidth, kit::kScreenHeight, 0x000000, true, s.darkness);
    // Fades and the end roll show no window.
    if (s.waiting && !s.option_mode) return;

    const GameAssets& a = Assets();
    const kit::Handle font = a.main.handle;
    DrawWindowFrame(15, 360, 770, 225);
    DrawWindowFrame(15, 295, 202, 65);
    DrawWindowFrame(655, 295, 130, 65);
    const bool on_skip = PointInRect(mouse.x, mouse.y, 655, 295, 785, 360);
    kit::DrawText(675, 317, SJ("スキップ"), on_skip ? kHovered : kWhite, font);
    DrawAutoToggle(mouse, font);
    // While the player looks back, the window shows that page as it was, marked.
    const BacklogPage* back = s.option_mode ? nullptr : s.backlog.ShownPage();
    const kit::Handle face = back ? back->face : s.face;
    DrawWindowFrame(20, 365, 196, 196);
    // A face handle of 0 draws neither the face background nor a face.
    if (face != 0) {
        kit::DrawPicture(22, 367, a.face_back.Frame(0));
        kit::DrawPicture(22, 367, face);
    }
    kit::DrawText(35, 317, back ? back->speaker : s.speaker, kWhite, font);

    if (!s.option_mode) {
        const auto& message = back ? back->message : s.message;
        for (int i = 0; i < 3; ++i) kit::DrawText(242, 410 + 40 * i, message[size_t(i)], kWhite, font);
        if (back) {
            const std::string mark =
                SJ("◆バックログ ") + std::to_string(s.backlog.Back()) + SJ("頁前");
            kit::DrawText(242, 540, mark, kBacklogMark, font);
        }
        return;
    }
    // options[0] is the prompt, drawn on row 0, and k options follow it. Example: Count() of 7
    // gives k = 3, drawn on rows 1 to 3.
    const int k = (s.options.Count() - 1) / 2;
    int column = -1, hovered = -1;
    // The hit row is compared directly with the option index, so hovering the prompt row 0
    // highlights nothing.
    ListHit(mouse, 242, 410, 503, 40, column, hovered);
    kit::DrawText(242, 410, s.options[0], kWhite, font);
    for (int i = 1; i <= k; ++i)
        kit::DrawText(242, 410 + 40 * i, SJ("・") + s.options[i], i == hovered ? kHovered : kWhite, font);
}

PopupBox PopupGeometry(const ScriptState& s) {
    const GameFont& font = Assets().small;
    int lines = 0;
    while (lines < 3 && !s.popup[size_t(lines)].empty()) ++lines;
    size_t longest = 0;
    // "Longest" is measured in bytes, not in drawn width.
    for (int i = 1; i < lines; ++i)
        if (s.popup[size_t(i)].size() > s.popup[longest].size()) longest = size_t(i);
    const int text_width = lines > 0 ? kit::TextWidth(s.popup[longest], font.handle) : 0;
    PopupBox box;
    box.x = s.popup_x;
    box.y = s.popup_y;
    box.width = text_width + 32;
    // Example: font size 16 with 2 lines gives 16 + 24 + 36 = 76. With 1 line it gives 52, which
    // is raised to the 65 minimum.
    box.height = std::max(font.size + (lines - 1) * 24 + 36, 65);
    box.text_x = s.popup_x + 16;
    // Centres the text block vertically. Example: 1 line of size 16 in a 65-pixel box gives (65 -
    // 0 - 16) / 2 = 24 pixels down.
    box.text_y = s.popup_y + (box.height - (lines - 1) * 24 - font.size) / 2;
    return box;
}

void DrawPopup() {
    const ScriptState& s = Global().script;
    if (!s.popup_shown) return;
    const PopupBox box = PopupGeometry(s);
    DrawWindowFrame(box.x, box.y, box.width, box.height);
    // All three slots are drawn 24 pixels apart, empty ones included.
    for (int i = 0; i < 3; ++i)
        kit::DrawText(box.text_x, box.text_y + 24 * i, s.popup[size_t(i)], kWhite,
                      Assets().small.handle);
}
