#include "screens/battle/battle_pace.h"

#include "kit/kit.h"
#include "rules/battle/battle_pace.h"
#include "rules/battle/battle_state.h"
#include "rules/scenario/global_state.h"

namespace {

// The mouse as an unshown frame sees it: where it was, nothing pressed or turned, so no
// frame the player never saw takes a click. The real state comes back afterwards, so
// the next sampling goes on from it.
class QuietMouse {
  public:
    explicit QuietMouse(MouseState& mouse) : mouse_(mouse), saved_(mouse) {
        for (int button : {kLeft, kMiddle, kRight}) {
            std::int32_t& state = mouse.Button(button);
            if (state == kPressed) state = kHeld;
            if (state == kReleased) state = kUp;
        }
        mouse.wheel = 0;
        mouse.moved = false;
        mouse.prev_cell_x = mouse.cell_x;
        mouse.prev_cell_y = mouse.cell_y;
    }
    ~QuietMouse() { mouse_ = saved_; }
    QuietMouse(const QuietMouse&) = delete;
    QuietMouse& operator=(const QuietMouse&) = delete;

  private:
    MouseState& mouse_;
    MouseState saved_;
};

}  // namespace

int RunUnshownFrames(BattleState& battle, BattleSpeed speed,
                     const std::function<void()>& after_each) {
    const int frames = FramesPerShownFrame(battle, speed) - 1;
    if (frames <= 0) return 0;
    QuietMouse quiet(Global().mouse);
    kit::UnshownDrawing unshown;
    int run = 0;
    // Each frame starts only in a phase the script engine leaves alone (its step does
    // nothing there), so skipping that step changes nothing.
    while (run < frames && FramesPerShownFrame(battle, speed) > 1) {
        battle.Update();
        battle.AnimationStep();
        ++run;
        if (after_each) after_each();
    }
    return run;
}
