/*
 * Turns the kit's raw pointer, button and wheel readings into the MouseState every screen reads,
 * and answers the hit and click questions screens ask of it. SamplePosition, SampleButtons and
 * SampleWheel update the state once per frame. In the battle scene the hovered field cell and the
 * previous one are kept so InputChanged can notice a change of cell.
 */
#include "rules/core/mouse.h"

#include "data/units/field_geometry.h"
#include "kit/kit.h"
#include "rules/core/scene_id.h"

// A button shows pressed only on the frame it goes down and held afterwards; it shows released
// only on the frame it comes up, and up after that.
std::int32_t NextButtonState(std::int32_t state, bool down) {
    if (down) return (state == kUp || state == kReleased) ? kPressed : kHeld;
    return (state == kPressed || state == kHeld) ? kReleased : kUp;
}

void SamplePosition(MouseState& mouse, int scene_id) {
    kit::Pointer p = kit::ReadPointer();
    mouse.moved = p.x != mouse.x || p.y != mouse.y;
    mouse.x = p.x;
    mouse.y = p.y;
    if (scene_id == static_cast<int>(SceneId::Battle)) {
        // The previous cell is copied every battle frame, so after a frame without motion both
        // match and InputChanged sees no change of cell.
        mouse.prev_cell_x = mouse.cell_x;
        mouse.prev_cell_y = mouse.cell_y;
        if (mouse.moved) PickCell(mouse.x, mouse.y, mouse.cell_x, mouse.cell_y);
    }
}

void StartScene(MouseState& mouse, int scene_id) {
    mouse.moved = true;
    mouse.prev_cell_x = mouse.prev_cell_y = -1;
    mouse.cell_x = mouse.cell_y = -1;
    if (scene_id == static_cast<int>(SceneId::Battle))
        PickCell(mouse.x, mouse.y, mouse.cell_x, mouse.cell_y);
}

void SampleButtons(MouseState& mouse) {
    int buttons = kit::ReadPointer().buttons;
    mouse.left = NextButtonState(mouse.left, buttons & kit::kMouseLeft);
    mouse.right = NextButtonState(mouse.right, buttons & kit::kMouseRight);
    mouse.middle = NextButtonState(mouse.middle, buttons & kit::kMouseMiddle);
}

void SampleWheel(MouseState& mouse) {
    int rotation = kit::TakeWheel();
    // Turning away from the player is -1, toward the player +1; several notches count once.
    mouse.wheel = rotation > 0 ? -1 : rotation < 0 ? 1 : 0;
}

// True only when this button was pressed this frame and neither of the others was; a button that
// is merely held does not count against it.
bool ClickedOnly(const MouseState& mouse, int button) {
    if (button < 0 || button > 2) return false;
    for (int b = 0; b < 3; ++b) {
        bool pressed = mouse.Button(b) == kPressed;
        if (b == button ? !pressed : pressed) return false;
    }
    return true;
}

bool PointInRect(int px, int py, int left, int top, int right, int bottom) {
    // The right edge is exclusive and the bottom edge inclusive.
    return left <= px && px < right && top <= py && py <= bottom;
}

void GridHit(const MouseState& mouse, int left, int top, int cell_width, int cell_height,
             int& column, int& row) {
    // No upper bound is checked; a position left of or above the origin, or a zero size, gives -1.
    column = mouse.x < left || cell_width <= 0 ? -1 : (mouse.x - left) / cell_width;
    row = mouse.y < top || cell_height <= 0 ? -1 : (mouse.y - top) / cell_height;
}

void ListHit(const MouseState& mouse, int left, int top, int width, int row_height,
             int& column, int& row) {
    GridHit(mouse, left, top, width, row_height, column, row);
    // Only the first column counts, so a list is one column wide.
    if (column != 0) row = -1;
}

bool InputChanged(const MouseState& mouse, bool refresh_request) {
    return mouse.cell_x != mouse.prev_cell_x || mouse.cell_y != mouse.prev_cell_y ||
           ClickedOnly(mouse, kLeft) || ClickedOnly(mouse, kMiddle) ||
           ClickedOnly(mouse, kRight) || mouse.wheel != 0 || refresh_request;
}
