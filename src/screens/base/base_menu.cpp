// The base menu's input: the open sub-screen, or the list rows, the world map's places
// and the right click that goes back.
#include "screens/base/base_menu.h"

#include "data/player/player_data.h"
#include "data/tables/database.h"
#include "rules/scenario/global_state.h"
#include "screens/base/menu_world_map.h"
#include "screens/common/sound_manager.h"

namespace {

constexpr kit::Color kWhite = 0xFFFFFF;
constexpr kit::Color kHovered = 0x00FF99;
// The list column: x 15..132, rows of 18 pixels from y 63.
constexpr int kListLeft = 15;
constexpr int kListTop = 63;
constexpr int kListWidth = 118;
constexpr int kRowHeight = 18;
// A stage starts only while every attack a member might take off still finds a slot.
constexpr int kMostAttacksToStart = 33;

void PlayEffect(const char* name) { Sounds().PlaySound(name, kChannelSecond, false); }

}  // namespace

void BaseMenu::Update() {
    ApplyWarehouseRule();
    if (sub_screen_)
        UpdateSubScreen();
    else
        UpdateMenuInput();
}

void BaseMenu::UpdateSubScreen() {
    MouseState& mouse = Global().mouse;
    state_.scroll += mouse.wheel;
    sub_screen_->Update(state_);
    // A right click the sub-screen used (to cancel its question) is consumed by then.
    const bool right_click = ClickedOnly(mouse, kRight);
    if (state_.state >= 0 && !right_click) return;
    if (current_->parent && state_.state <= 0) {
        if (current_->on_leave) current_->on_leave();
        current_ = current_->parent;
        sub_screen_.reset();
        state_.hovered_row = -1;  // the sub-screen's row means nothing in the list
    }
    if (right_click) PlayEffect("cancel");
}

void BaseMenu::UpdateMenuInput() {
    MouseState& mouse = Global().mouse;
    int column = -1, row = -1;
    ListHit(mouse, kListLeft, kListTop, kListWidth, kRowHeight, column, row);
    if (row >= static_cast<int>(current_->children.size())) row = -1;
    state_.hovered_column = column;
    state_.hovered_row = row;
    row_colours_.fill(kWhite);
    if (row >= 0 && row < static_cast<int>(row_colours_.size()))
        row_colours_[static_cast<std::size_t>(row)] = kHovered;

    if (current_ == &N(MenuId::Root) && StartPlace()) return;
    if (ClickedOnly(mouse, kRight) && current_->parent) {
        PlayEffect("cancel");
        if (current_->on_leave) current_->on_leave();
        current_ = current_->parent;
        return;
    }
    if (!ClickedOnly(mouse, kLeft)) return;
    if (current_ == &N(MenuId::Title)) {
        // The question is on screen: any left click confirms it.
        next_scene_ = SceneId::Title;
        Player().current_stage = -1;
        PlayEffect("select");
        return;
    }
    if (row < 0) return;
    if (current_ == &N(MenuId::Party) && row < kPartySlots &&
        Player().party[static_cast<std::size_t>(row)].Empty())
        return;
    MenuNode& child = *current_->children[static_cast<std::size_t>(row)];
    if (!child.enabled) return;
    PlayEffect("select");
    current_ = &child;
    if (child.on_enter && child.on_enter() == -1) return;
    if (child.opens) OpenSubScreen(*child.opens);
}

bool BaseMenu::StartPlace() {
    const MouseState& mouse = Global().mouse;
    if (!ClickedOnly(mouse, kLeft) || !PointerOverMap(mouse.x, mouse.y) ||
        Player().owned_attack_count > kMostAttacksToStart)
        return false;
    const WorldPlace* place = PlaceToStart(mouse.x, mouse.y);
    if (!place) return false;
    Player().current_stage = place->stage;
    switch (StageKindOf(place->stage)) {
        case StageKind::Story:
        case StageKind::Extra: next_scene_ = SceneId::Scenario; break;
        case StageKind::Free: next_scene_ = SceneId::Battle; break;
        case StageKind::None: break;
    }
    PlayEffect("select");
    return true;
}

void BaseMenu::OpenSubScreen(SubScreenKind kind) {
    sub_screen_ = MakeSubScreen(kind);
    state_.state = 0;
    state_.hovered_row = -1;
    state_.selection_valid = false;
    // The click that opened the screen must not also choose in it.
    Global().mouse.Consume(kLeft);
    if (sub_screen_) sub_screen_->Open(state_);
}
