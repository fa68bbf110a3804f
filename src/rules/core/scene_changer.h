// How anything asks for another scene: a scene, a base-menu item, a script command or the
// end of a battle. The scene manager above registers itself; the switch happens at the
// start of the next frame's update.
#pragma once

#include "rules/core/scene_id.h"

class SCENECHANGER {
public:
    virtual ~SCENECHANGER() = default;
    virtual void ChangeScene(SceneId id) = 0;
};

// The first changer registered receives every request until it unregisters.
void RegisterSceneChanger(SCENECHANGER* changer);
void UnregisterSceneChanger(SCENECHANGER* changer);

// Asks the registered scene manager for another scene; takes effect at the start of the
// next frame's update. None is ignored, and so is a request with no manager registered.
void RequestScene(SceneId id);
