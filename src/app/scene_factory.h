// The scene table: which class each scene id is.
#pragma once

#include <memory>

#include "screens/scene/scene.h"

// The scene of an id, or nullptr for None.
std::unique_ptr<BASESCENE> MakeScene(SceneId id);
