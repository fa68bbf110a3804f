// The world scene: the world map and the base menu between battles.
#pragma once

#include "frame/scene.h"

class WORLD final : public BASESCENE {
public:
    WORLD() : BASESCENE(SceneId::World) {}
    void Initialize() override;

protected:
    void UpdateScene() override;
    void DrawScene() override;
};
