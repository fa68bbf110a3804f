// The base menu's drawing: the lower panel, the current node's panel, then either the
// open sub-screen or the heading and the list.
#include "data/player/player_data.h"
#include "data/tables/database.h"
#include "kit/sjis.h"
#include "rules/scenario/global_state.h"
#include "screens/base/base_menu.h"
#include "screens/base/menu_world_map.h"
#include "screens/base/option_panels.h"
#include "screens/common/assets.h"
#include "screens/common/window_frame.h"
#include "screens/panels/unit_window.h"

namespace {

constexpr kit::Color kWhite = 0xFFFFFF;
constexpr kit::Color kHovered = 0x00FF99;
constexpr kit::Color kNew = 0x00FFFF;
constexpr kit::Color kGrey = 0x7F7F7F;
// The place markers cycle through 20 frames, moving on one frame every 6 calls to DrawWorldMap, so
// a full cycle takes 120 draws.
constexpr int kMarkerFrames = 20;
constexpr int kFramesPerMarkerStep = 6;

}  // namespace

// The bottom window and the current node's panel are drawn even while a sub-screen is open; the
// heading and the list are drawn only when no sub-screen is open.
void BaseMenu::Draw() {
    const GameAssets& a = Assets();
    DrawWindowFrame(15, 360, 770, 225);
    if (current_->panel_drawer) current_->panel_drawer();
    if (sub_screen_) {
        DrawSubScreen(*sub_screen_, state_);
        return;
    }
    DrawWindowFrame(15, 15, 118, 200);
    const bool root = current_ == &N(MenuId::Root);
    // The root shows its own heading, because its text is the back label that closes every other
    // list.
    kit::DrawText(30, 33, root ? SJ("拠点") : current_->text, kWhite, a.main.handle);
    if (current_->list_drawer)
        current_->list_drawer();
    else
        DrawPlainList();
}

// Row i is drawn at y = 63 + 18 i, on the same grid that UpdateMenuInput hit-tests; for example,
// row 2 is at y 99.
void BaseMenu::DrawRowIn(int row, const std::string& text, kit::Color colour) {
    kit::DrawText(30, 63 + 18 * row, text, colour, Assets().medium.handle);
}

void BaseMenu::DrawRow(int row, const std::string& text, const MenuNode& child) {
    // Hover is read back from row_colours_, which UpdateMenuInput refills each frame. A disabled
    // child keeps its own colour under the pointer; otherwise a new mark shows cyan over the
    // node's colour.
    const bool hovered = row >= 0 && row < static_cast<int>(row_colours_.size()) &&
                         row_colours_[static_cast<std::size_t>(row)] == kHovered;
    DrawRowIn(row, text, hovered && child.enabled ? kHovered : child.new_mark ? kNew : child.colour);
}

void BaseMenu::DrawPlainList() {
    for (std::size_t i = 0; i < current_->children.size(); ++i) {
        const MenuNode& child = *current_->children[i];
        DrawRow(static_cast<int>(i), child.text, child);
    }
}

// Empty slots are drawn grey under no node, and UpdateMenuInput ignores clicks on them; filled
// slots take Member's colour and mark.
void BaseMenu::DrawPartyList() {
    const auto& party = Player().party;
    for (int i = 0; i < kPartySlots; ++i) {
        const BattleUnit& member = party[static_cast<std::size_t>(i)];
        if (member.Empty())
            DrawRowIn(i, SJ("―――"), kGrey);
        else
            DrawRow(i, member.name, N(MenuId::Member));
    }
    // The back row sits at index 6, right after the six party slots.
    DrawRow(kPartySlots, N(MenuId::Root).text, N(MenuId::Root));
}

void BaseMenu::DrawSlotList() {
    const BattleUnit* member = state_.selected_member;
    // Three slot rows, then the back row at index 3; with no selected member, every slot shows as
    // empty.
    for (int i = 0; i < 3; ++i) {
        const bool empty = !member || !member->HasSlot(i);
        DrawRow(i, empty ? SJ("――――") : member->attacks[static_cast<std::size_t>(i)].name,
                N(MenuId::AttackSlot));
    }
    DrawRow(3, N(MenuId::Root).text, N(MenuId::Root));
}

void BaseMenu::DrawWorldMap() {
    DrawStageKindLegend();
    const MouseState& mouse = Global().mouse;
    // Stored here so that HoveredPlaceRow reports the place that was under the pointer at the last
    // draw.
    hovered_place_row_ = PlaceRowUnderPointer(mouse.x, mouse.y);
    DrawPlaceMarkers(hovered_place_row_, marker_frame_);
    if (++animation_counter_ >= kFramesPerMarkerStep) {
        animation_counter_ = 0;
        marker_frame_ = (marker_frame_ + 1) % kMarkerFrames;
    }
    // The stage information replaces the money panel only while the hovered row gives a place.
    if (const WorldPlace* place = Db().PlaceAt(hovered_place_row_))
        DrawStageInformation(*place, state_.page_toggle);
    else
        DrawMoneyPanel();
}

void BaseMenu::DrawMemberPanel(bool hovered_member) {
    DrawIconLegend();
    const BattleUnit* member = state_.selected_member;
    // On the Party list the hovered row picks the member to show, and the back row shows nothing;
    // on the Member node the member chosen on entry is shown.
    if (hovered_member) {
        const int row = state_.hovered_row;
        member = row >= 0 && row < kPartySlots ? &Player().party[static_cast<std::size_t>(row)]
                                               : nullptr;
    }
    if (member) UnitWindow(*member, kUnitViewCharacter);
}

void BaseMenu::DrawSlotPanel() {
    BattleUnit* member = state_.selected_member;
    if (!member) return;
    // The hovered slot is marked in the attack view, so the player sees what a click
    // would change.
    if (state_.hovered_row >= 0 && state_.hovered_row < 3) member->selected_slot = state_.hovered_row;
    UnitWindow(*member, kUnitViewAttack);
}
