// The title scene: a slideshow of the battle fields behind a fading-in logo and the menu
// "ニューゲーム", "ロード", "ゲーム終了".
#pragma once

#include <array>
#include <memory>
#include <string>

#include "kit/kit.h"
#include "screens/base/edit.h"
#include "screens/scene/scene.h"

class TITLE final : public BASESCENE {
public:
    TITLE() : BASESCENE(SceneId::Title) {}
    ~TITLE() override;
    void Initialize() override;

    // For tests: the intro is over once both reach their end values.
    int Darkness() const { return darkness_; }
    int LogoAlpha() const { return logo_alpha_; }
    int FadeAlpha() const { return fade_alpha_; }
    kit::Handle CurrentPicture() const { return current_picture_; }
    kit::Handle NextPicture() const { return next_picture_; }

protected:
    void UpdateScene() override;
    void DrawScene() override;
    // The question about a suspended battle, over everything.
    void DrawLast() override;

private:
    void UpdateMenu();
    void UpdateSlideshow();
    int HoveredRow() const;
    // New game: the player's data from the initial slot; "ニューゲーム" starts chapter 0.
    void ResetPlayerData();
    void StartNewGame();
    // The load screen, a sub-state of the menu. Each returns whether the screen is open.
    void OpenLoadScreen();
    bool UpdateLoadScreen();
    bool DrawLoadScreen();

    int darkness_ = 255;
    int logo_alpha_ = 0;
    kit::Handle next_picture_ = 0;
    kit::Handle current_picture_ = 0;
    int fade_alpha_ = 255;
    int frame_counter_ = 0;
    size_t slideshow_position_ = 0;  // index into the field-type table's row order
    // The load screen works on the title's own state block, laid out as the base menu's.
    SubScreenState load_state_;
    std::unique_ptr<EDIT> load_screen_;
};
