// The mouse as every screen sees it: sampled once at the start of each frame.
#pragma once

#include <cstdint>

// Button states: -1 released this frame, 0 up, 1 pressed this frame, 2 held. A screen
// that has acted on a click sets the state to 2 so later checks see no click.
enum ButtonState : std::int32_t { kReleased = -1, kUp = 0, kPressed = 1, kHeld = 2 };

enum MouseButtonIndex : int { kLeft = 0, kMiddle = 1, kRight = 2 };

struct MouseState {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t cell_x = -1;  // hovered battle cell (battle scene only)
    std::int32_t cell_y = -1;
    std::int32_t prev_cell_x = -1;
    std::int32_t prev_cell_y = -1;
    bool moved = false;
    std::int32_t left = kUp;
    std::int32_t middle = kUp;
    std::int32_t right = kUp;
    std::int32_t wheel = 0;  // -1 away from the player, +1 toward, 0 none

    std::int32_t& Button(int index) { return index == kLeft ? left : index == kMiddle ? middle : right; }
    std::int32_t Button(int index) const {
        return index == kLeft ? left : index == kMiddle ? middle : right;
    }
    // Marks a click as used so no later check in this frame sees it.
    void Consume(int index) { Button(index) = kHeld; }
};

// Applies one frame's transition to a button state given whether it is down now.
std::int32_t NextButtonState(std::int32_t state, bool down);

// Sampling, called by the scene manager in this order at the start of every frame.
// `scene_id` is the current scene's id; the battle scene also gets the hovered cell.
void SamplePosition(MouseState& mouse, int scene_id);
void SampleButtons(MouseState& mouse);
void SampleWheel(MouseState& mouse);
// At the start of a scene: the pointer counts as just moved to where it is, so the new
// scene lights what lies under it in its first frame instead of waiting for a motion
// (the battle's hovered cell is picked afresh; the previous cell is none).
void StartScene(MouseState& mouse, int scene_id);

// Queries.
bool ClickedOnly(const MouseState& mouse, int button);
bool PointInRect(int px, int py, int left, int top, int right, int bottom);
void GridHit(const MouseState& mouse, int left, int top, int cell_width, int cell_height,
             int& column, int& row);
void ListHit(const MouseState& mouse, int left, int top, int width, int row_height,
             int& column, int& row);
// Battle only: the hovered cell changed, a button was clicked alone, the wheel moved, or
// the battle asked for a refresh.
bool InputChanged(const MouseState& mouse, bool refresh_request);
