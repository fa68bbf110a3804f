// The message window's comfort controls, played by the script engine while a page is
// shown: the backlog on the wheel, the auto-advance toggle beside スキップ and the pause
// before a page turns by itself.
#pragma once

#include <array>
#include <string>

#include "rules/core/mouse.h"

struct ScriptState;

// The auto-advance toggle: a small box left of the skip button, over nothing the window
// draws.
inline constexpr int kAutoBoxLeft = 540;
inline constexpr int kAutoBoxTop = 295;
inline constexpr int kAutoBoxWidth = 105;
inline constexpr int kAutoBoxHeight = 65;

bool PointInAutoBox(int x, int y);

// Frames a page stays before it turns by itself: about a second, plus one frame for each
// byte of its text (two for a full-width character).
int AutoAdvanceFrames(const std::array<std::string, 3>& message);

// A left click on the toggle switches auto-advance; true when it took the click.
bool AutoToggleClick(MouseState& mouse, bool& auto_advance);

// The backlog's input while a page is shown: the wheel away goes one page further back,
// toward the player one page forward, a click returns to the current page. True when the
// input went to the backlog (the page then does not turn this frame).
bool BacklogInput(ScriptState& s, MouseState& mouse);

// Counts one frame of the shown page; true once it has stayed long enough to turn by
// itself. Never while the backlog is shown or auto-advance is off.
bool AutoAdvanceDue(ScriptState& s, bool auto_advance);

// Keeps the page the player is leaving in the backlog, as it was shown.
void RecordShownPage(ScriptState& s);
