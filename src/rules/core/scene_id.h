/*
 * Scene ids as fixed numbers; mouse sampling compares Battle's id as an int.
 */
#pragma once

#include <cstdint>

enum class SceneId : std::int32_t { Title = 0, World = 1, Scenario = 2, Battle = 3, None = 4 };
