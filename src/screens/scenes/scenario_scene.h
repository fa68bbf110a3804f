// The story scene: an empty scene in which only the active script plays.
#pragma once

#include "screens/scene/scene.h"

class SCENARIO final : public BASESCENE {
public:
    SCENARIO() : BASESCENE(SceneId::Scenario) {}
    ~SCENARIO() override;
    void Initialize() override;

protected:
    void UpdateScene() override {}
    void DrawScene() override {}
};
