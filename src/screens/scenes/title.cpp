/*
 * Runs the title screen. The intro first fades a black box out, by 5 a frame from 255 to 0, and
 * then fades the logo in from 0 to 255, so each phase takes 51 frames. A left click skips the
 * intro. After the intro, each frame goes to the resume offer if it is open, otherwise to the menu
 * and then the slideshow. The slideshow holds each field background for 360 frames and then
 * cross-fades to the next. Choosing the load row opens a load screen that takes over the menu's
 * input and drawing until it closes.
 */
#include "screens/scenes/title.h"

#include <algorithm>

#include "data/player/player_data.h"
#include "data/player/save_slots.h"
#include "rules/scenario/script_phases.h"
#include "screens/base/save_screens.h"
#include "screens/common/sound_manager.h"

#include "kit/sjis.h"
#include "rules/scenario/global_state.h"
#include "screens/common/assets.h"
#include "screens/common/window_frame.h"
#include "screens/scenes/resume_offer.h"

namespace {

// The array index is the menu row and matches the cases in UpdateMenu.
constexpr const char* kItems[3] = {"ニューゲーム", "ロード", "ゲーム終了"};
constexpr int kPictureFrames = 360;  // frames each slideshow picture stays
constexpr int kFadeStep = 5;

// Returns null when the position is past the order list or when the name there has no entry in the
// field-type map.
FieldType* FieldAt(size_t position) {
    GameAssets& a = Assets();
    if (position >= a.field_type_order.size()) return nullptr;
    auto it = a.field_types.find(a.field_type_order[position]);
    return it == a.field_types.end() ? nullptr : &it->second;
}

}  // namespace

void TITLE::Initialize() {
    GameAssets& a = Assets();
    for (auto& [name, field] : a.field_types) {
        field.background.Load();
        field.obstacle.Load();
    }
    // The slideshow starts on the first field's background. A missing frame becomes 0, the same
    // value the picture members start with.
    if (FieldType* first = FieldAt(0)) current_picture_ = first->background.Frame(0);
    if (current_picture_ == kit::kNoHandle) current_picture_ = 0;
    a.logo.Load();
    // The player data is reset every time the title is entered.
    ResetPlayerData();
    Sounds().LoadAndPlaySound("title", kChannelMusic, true);
}

TITLE::~TITLE() {
    GameAssets& a = Assets();
    for (auto& [name, field] : a.field_types) {
        field.background.Release();
        field.obstacle.Release();
    }
    a.logo.Release();
}

void TITLE::UpdateScene() {
    if (UpdateResumeOffer()) return;
    const MouseState& mouse = Global().mouse;
    if (darkness_ > 0 || logo_alpha_ < 255) {
        // A click ends the intro at once; the same click picks nothing.
        if (ClickedOnly(mouse, kLeft)) {
            darkness_ = 0;
            logo_alpha_ = 255;
        } else if (darkness_ > 0) {
            // Example: darkness goes 255, 250, … 5, 0, and std::max keeps it from going below 0.
            darkness_ = std::max(0, darkness_ - kFadeStep);
        } else {
            logo_alpha_ = std::min(255, logo_alpha_ + kFadeStep);
        }
        return;
    }
    UpdateMenu();
    UpdateSlideshow();
}

int TITLE::HoveredRow() const {
    int column = -1, row = -1;
    ListHit(Global().mouse, 300, 350, 200, 50, column, row);
    // Only column 0 and rows 0 to 2 count as a hovered item; anything else gives -1.
    return column == 0 && row >= 0 && row <= 2 ? row : -1;
}

void TITLE::UpdateMenu() {
    // While the load screen is open it takes the input, and the slideshow does not advance.
    if (UpdateLoadScreen()) return;
    const int row = HoveredRow();
    if (row < 0 || !ClickedOnly(Global().mouse, kLeft)) return;
    switch (row) {
        case 0: StartNewGame(); break;
        case 1: OpenLoadScreen(); break;
        case 2: Global().app_request = kRequestQuit; break;
    }
    // The select sound plays after whichever of the three rows was clicked.
    Sounds().PlaySound("select", kChannelSecond, false);
}

void TITLE::UpdateSlideshow() {
    // Counting phase: on the 360th frame the position advances. It wraps to 0 when the table ends
    // or when the next field has no background.
    if (frame_counter_ < kPictureFrames) {
        if (++frame_counter_ < kPictureFrames) return;
        ++slideshow_position_;
        FieldType* next = FieldAt(slideshow_position_);
        if (!next || next->background.Frame(0) == kit::kNoHandle) {
            slideshow_position_ = 0;
            next = FieldAt(0);
        }
        next_picture_ = next ? next->background.Frame(0) : 0;
        if (next_picture_ == kit::kNoHandle) next_picture_ = 0;
        // The first fade step happens on the same frame the next picture is chosen. From then on
        // frame_counter_ stays at 360, so the other branch runs.
        fade_alpha_ -= kFadeStep;
        return;
    }
    // Fade phase: from 250 the alpha drops 5 a frame, reaching 0 after 50 more frames. The next
    // picture then becomes current and the count restarts.
    fade_alpha_ -= kFadeStep;
    if (fade_alpha_ <= 0) {
        fade_alpha_ = 255;
        current_picture_ = next_picture_;
        next_picture_ = 0;
        frame_counter_ = 0;
    }
}

void TITLE::DrawScene() {
    GameAssets& a = Assets();
    // The next picture is drawn opaque underneath, and the current one is drawn over it with
    // fade_alpha_, so the next one shows through as the alpha falls.
    kit::DrawPicture(0, 0, next_picture_);
    kit::DrawPicture(0, 0, current_picture_, fade_alpha_);
    // While any darkness is left, the black box covers the slideshow and the logo is not drawn.
    if (darkness_ >= 1) {
        kit::DrawBox(0, 0, 800, 600, 0x000000, true, darkness_);
    } else {
        int w = 0, h = 0;
        kit::PictureSize(a.logo.Frame(0), w, h);
        kit::DrawPicture((800 - w) / 2, 50, a.logo.Frame(0), logo_alpha_);
    }
    // The menu and the load screen appear only once the intro has finished.
    if (darkness_ > 0 || logo_alpha_ < 255) return;
    if (DrawLoadScreen()) return;
    DrawWindowFrame(300, 350, 200, 175);
    const int hovered = HoveredRow();
    for (int i = 0; i < 3; ++i) {
        const std::string& item = SJ(kItems[i]);
        // Each item is centred on the 800-pixel-wide screen by its width in the large font.
        const int x = (800 - a.Width(item, a.large)) / 2;
        kit::DrawText(x, 375 + 50 * i, item, i == hovered ? 0x00FF99 : 0xFFFFFF, a.large.handle);
    }
}

void TITLE::DrawLast() { DrawResumeOffer(); }

void TITLE::ResetPlayerData() { ApplySaveSlot(kInitialSlot); }

// The :: prefix calls the global function of the same name, not this member again.
void TITLE::StartNewGame() { ::StartNewGame(); }

void TITLE::OpenLoadScreen() {
    // Each opening starts from a fresh state block and a new LOADDATA screen.
    load_state_ = SubScreenState{};
    load_screen_ = std::make_unique<LOADDATA>();
    load_screen_->Open(load_state_);
}

bool TITLE::UpdateLoadScreen() {
    if (!load_screen_) return false;
    load_screen_->Update(load_state_);
    // A right click that cancelled the question was consumed by the screen.
    const bool right_click = ClickedOnly(Global().mouse, kRight);
    // A negative state means a game was loaded, so the world is requested. A right click with
    // state 0 closes the screen. A right click with any other state only plays the cancel sound.
    if (load_state_.state < 0 || right_click) {
        if (load_state_.state == 0)
            load_screen_.reset();
        else if (load_state_.state < 0)
            RequestScene(SceneId::World);  // a game was loaded
        if (right_click) Sounds().PlaySound("cancel", kChannelSecond, false);
    }
    // Returns true while the screen is open, including the frame on which it is reset.
    return true;
}

bool TITLE::DrawLoadScreen() {
    if (!load_screen_) return false;
    // In the base menu the slot's chapter and synopsis sit in the lower window; here they
    // would lie on the bare slideshow, so a dark translucent panel takes that window's place.
    kit::DrawBox(15, 360, 785, 585, 0x000000, true, 176);
    DrawSubScreen(*load_screen_, load_state_);
    return true;
}
