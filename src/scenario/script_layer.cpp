// The script's drawing around every scene: the darkness, the message window with its
// face, speaker, skip button, page or choices, and the popup message.
#include "frame/assets.h"
#include "frame/global_state.h"
#include "frame/window_frame.h"
#include "kit/sjis.h"
#include "scenario/script_battle_view.h"
#include "scenario/script_engine.h"

namespace {
constexpr kit::Color kWhite = 0xFFFFFF;
constexpr kit::Color kHovered = 0x00FF99;
}  // namespace

// Draws nothing unless the window is active and no tutorial trigger waits; in the battle scene the
// battle must also be idle with its phase at most 1, and a battle passed for any other scene is
// ignored.
void DrawScriptLayer(SceneId scene, const ScriptBattleView* battle) {
    const ScriptState& s = Global().script;
    const MouseState& mouse = Global().mouse;
    if (scene != SceneId::Battle) battle = nullptr;
    if (!s.window_active || s.trigger_wait) return;
    if (battle && (battle->Busy() || battle->Phase() > 1)) return;
    // The darkness comes before the wait check, so a fade still darkens the screen while the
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
    DrawWindowFrame(20, 365, 196, 196);
    if (s.face != 0) {
        kit::DrawPicture(22, 367, a.face_back.Frame(0));
        kit::DrawPicture(22, 367, s.face);
    }
    kit::DrawText(35, 317, s.speaker, kWhite, font);

    if (!s.option_mode) {
        for (int i = 0; i < 3; ++i) kit::DrawText(242, 410 + 40 * i, s.message[size_t(i)], kWhite, font);
        return;
    }
    // options[0] is the prompt, and only (count - 1) / 2 entries follow it: 5 arguments give k =
    // 2, so options[1] and options[2] are drawn.
    const int k = (s.options.Count() - 1) / 2;
    int column = -1, hovered = -1;
    // Rows are 40 pixels tall from y 410, so hovered row i lines up with options[i].
    ListHit(mouse, 242, 410, 503, 40, column, hovered);
    kit::DrawText(242, 410, s.options[0], kWhite, font);
    for (int i = 1; i <= k; ++i)
        kit::DrawText(242, 410 + 40 * i, SJ("・") + s.options[i], i == hovered ? kHovered : kWhite, font);
}

void DrawPopup() {
    const ScriptState& s = Global().script;
    if (!s.popup_shown) return;
    // The popup keeps its own size and text origin in the script state; each of its three lines
    // sits 24 pixels below the last.
    DrawWindowFrame(s.popup_x, s.popup_y, s.popup_width, s.popup_height);
    for (int i = 0; i < 3; ++i)
        kit::DrawText(s.popup_text_x, s.popup_text_y + 24 * i, s.popup[size_t(i)], kWhite,
                      Assets().small.handle);
}
