/*
 * Turns mouse input into the message window's comfort actions on the script state: the wheel walks
 * the backlog, a click in a fixed box toggles auto-advance, and a per-page frame counter decides
 * when a page turns by itself. The counter restarts whenever a page is recorded.
 */
#include "rules/scenario/script_comfort.h"

#include "rules/scenario/script_state.h"

bool PointInAutoBox(int x, int y) {
    return PointInRect(x, y, kAutoBoxLeft, kAutoBoxTop, kAutoBoxLeft + kAutoBoxWidth,
                       kAutoBoxTop + kAutoBoxHeight);
}

int AutoAdvanceFrames(const std::array<std::string, 3>& message) {
    int bytes = 0;
    for (const std::string& line : message) bytes += static_cast<int>(line.size());
    // Three lines of 20, 10 and 0 bytes give 60 + 30 = 90 frames.
    return 60 + bytes;
}

bool AutoToggleClick(MouseState& mouse, bool& auto_advance) {
    if (!ClickedOnly(mouse, kLeft) || !PointInAutoBox(mouse.x, mouse.y)) return false;
    auto_advance = !auto_advance;
    mouse.Consume(kLeft);
    return true;
}

bool BacklogInput(ScriptState& s, MouseState& mouse) {
    ScriptBacklog& log = s.backlog;
    // The wheel away is checked before Shown, so it can open the backlog from the current page.
    if (mouse.wheel == -1) {
        log.Older();
        mouse.wheel = 0;
        return true;  // turning away never turns the page, even with nothing to show
    }
    if (!log.Shown()) return false;
    if (mouse.wheel == 1) {
        log.Newer();
        mouse.wheel = 0;
        return true;
    }
    // A click closes the view and is used up with the right button, so it does not also turn the
    // page.
    if (ClickedOnly(mouse, kLeft)) {
        log.Close();
        mouse.Consume(kLeft);
        mouse.Consume(kRight);
    }
    return true;  // while looking back the page stays
}

bool AutoAdvanceDue(ScriptState& s, bool auto_advance) {
    if (!auto_advance || s.backlog.Shown()) return false;
    // The counter rises by one on each call and restarts only when a page is recorded or shown
    // anew.
    return ++s.auto_frames >= AutoAdvanceFrames(s.message);
}

void RecordShownPage(ScriptState& s) {
    s.backlog.Record(BacklogPage{s.speaker, s.face, s.message});
    s.auto_frames = 0;
}
