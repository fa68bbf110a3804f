// The world scene: the world map and the base menu between battles.
#pragma once

#include "screens/base/base_menu.h"
#include "screens/scene/scene.h"

class WORLD final : public BASESCENE {
public:
    WORLD();
    ~WORLD() override;
    void Initialize() override;

    BaseMenu& Menu() { return menu_; }
    // 0 for the first world map picture, 1 for the second (from chapter 25 on).
    int MapNumber() const { return map_number_; }
    kit::Handle MapPicture() const { return backgrounds_.map; }

protected:
    void UpdateScene() override;
    void DrawScene() override;

private:
    void LoadMap(int story_progress);
    // After a game is loaded: the map follows the loaded story when it is on screen.
    void StoryLoaded(int story_progress);

    MenuBackgrounds backgrounds_;
    int map_number_ = -1;
    BaseMenu menu_{backgrounds_};
};
