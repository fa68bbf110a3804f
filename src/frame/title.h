// The title scene: slideshow, logo and the three-item menu.
#pragma once

#include "frame/scene.h"

class TITLE final : public BASESCENE {
public:
    TITLE() : BASESCENE(SceneId::Title) {}
    void Initialize() override;

protected:
    void UpdateScene() override;
    void DrawScene() override;
};
