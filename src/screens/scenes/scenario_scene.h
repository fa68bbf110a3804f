// The story scene: an empty scene in which only the active script plays.
#pragma once

#include "screens/scene/scene.h"

class SCENARIO final : public BASESCENE {
public:
    SCENARIO() : BASESCENE(SceneId::Scenario) {}
    ~SCENARIO() override;
    void Initialize() override;

protected:
    // Runs when the script leaves the frame to the scene: with no script left to play (a
    // chapter without its before script, a skip past the last command) the story goes on
    // to the world.
    void UpdateScene() override;
    void DrawScene() override {}
};
