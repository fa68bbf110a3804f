// Stands in for the scene manager in rules tests: registered while it lives, it keeps the
// last scene asked for, as the manager keeps its pending scene.
#pragma once

#include "rules/core/scene_changer.h"

class SceneRequests final : public SCENECHANGER {
public:
    SceneRequests() { RegisterSceneChanger(this); }
    ~SceneRequests() override { UnregisterSceneChanger(this); }
    SceneRequests(const SceneRequests&) = delete;
    SceneRequests& operator=(const SceneRequests&) = delete;

    void ChangeScene(SceneId id) override {
        if (id != SceneId::None) pending_ = id;
    }
    SceneId Pending() const { return pending_; }

private:
    SceneId pending_ = SceneId::None;
};
