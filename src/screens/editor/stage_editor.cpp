/*
 * Draws the editor from the battle and editor state it holds.
 */
#include "screens/editor/stage_editor.h"

#include "screens/editor/editor_draw.h"

void StageEditor::Draw(const MouseState& mouse) const { DrawEditor(b_, state_, mouse); }
