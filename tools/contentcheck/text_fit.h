// Measuring a text against the box it is drawn in (screens/common/text_boxes.h).
#pragma once

#include <string>
#include <string_view>

#include "check_context.h"
#include "screens/common/text_boxes.h"

// The finding's message when a line drawn at x in the box's font runs past the box's
// right edge; empty when it fits (or nothing can be measured).
std::string PastRightEdge(const CheckContext& c, const TextBox& box, std::string_view line, int x);
