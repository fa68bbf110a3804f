// The battle scene.
#pragma once

#include "frame/scene.h"

class BATTLE final : public BASESCENE {
public:
    BATTLE() : BASESCENE(SceneId::Battle) {}
    void Initialize() override;

protected:
    void UpdateScene() override;
    void DrawScene() override;
};
