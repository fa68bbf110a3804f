// The base menu of the world scene: a tree of text items on the left of the screen from
// which the player edits the party, shops, saves, loads, reads the data collection and
// the guide, changes the settings and returns to the title; at its top the world map,
// whose places start the stages.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "rules/core/scene_id.h"
#include "screens/base/edit.h"
#include "screens/base/sub_screens.h"

// Every node of the tree. The six party rows of 装備編成 all lead to Member, the three
// slot rows of 技変更 all lead to AttackSlot; "拠点に戻る" in a list is Root itself.
enum class MenuId : int {
    Root, Party, Member, EditJob, EditAttack, AttackSlot, Unequip,
    Shop, BuyJob, BuyAttack, SellAttack, Save, Load,
    Data, Specials, JobSpecials, AttackSpecials, Books, BookJob, BookAttack, Tactics,
    System, Settings, Difficulty, Standard, Hard, Volume, Title, Comfort,
    Count
};

struct MenuNode {
    std::string text;  // Shift-JIS: the label in the parent's list, the heading when current
    std::vector<MenuNode*> children;  // in display order
    MenuNode* parent = nullptr;       // where a right click returns; none for the root
    kit::Color colour = 0xFFFFFF;     // grey while disabled
    bool enabled = true;
    bool new_mark = false;  // the label is shown in cyan
    std::optional<SubScreenKind> opens;
    std::function<void()> list_drawer;   // draws the child list instead of the plain one
    std::function<void()> panel_drawer;  // extra content every frame while current
    std::function<int()> on_enter;       // on a click; -1 = no sub-screen
    std::function<int()> on_leave;       // on a right click back, or its sub-screen closing
};

// The pictures the menu shows behind itself; owned by the world scene.
struct MenuBackgrounds {
    kit::Handle map = 0;     // the world map
    kit::Handle tavern = 0;  // the party and shop menus
};

class BaseMenu {
public:
    explicit BaseMenu(const MenuBackgrounds& backgrounds);
    ~BaseMenu();
    BaseMenu(const BaseMenu&) = delete;
    BaseMenu& operator=(const BaseMenu&) = delete;

    void Update();
    void Draw();

    // None until a place or "タイトル" is chosen.
    SceneId NextScene() const { return next_scene_; }

    MenuId CurrentId() const;
    const MenuNode& Node(MenuId id) const { return nodes_[Index(id)]; }
    SubScreenState& State() { return state_; }
    const EDIT* SubScreen() const { return sub_screen_.get(); }
    int MarkerFrame() const { return marker_frame_; }
    // World-table row of the place under the pointer when the map was last drawn, or -1.
    int HoveredPlaceRow() const { return hovered_place_row_; }

private:
    static constexpr std::size_t Index(MenuId id) { return static_cast<std::size_t>(id); }
    MenuNode& N(MenuId id) { return nodes_[Index(id)]; }

    // Tree and rules (base_menu_tree.cpp).
    void BuildTree();
    void AttachPanels();
    void AttachCallbacks();
    void ApplyWarehouseRule();
    void RefreshNewMarks();
    void ShowBackground(kit::Handle picture);

    // Input (base_menu.cpp).
    void UpdateSubScreen();
    void UpdateMenuInput();
    bool StartPlace();
    void OpenSubScreen(SubScreenKind kind);

    // Drawing (base_menu_draw.cpp).
    void DrawPlainList();
    void DrawPartyList();
    void DrawSlotList();
    void DrawRow(int row, const std::string& text, const MenuNode& child);
    void DrawRowIn(int row, const std::string& text, kit::Color colour);
    void DrawWorldMap();
    void DrawMemberPanel(bool hovered_member);
    void DrawSlotPanel();

    const MenuBackgrounds& backgrounds_;
    std::array<MenuNode, static_cast<std::size_t>(MenuId::Count)> nodes_;
    MenuNode* current_ = nullptr;
    SubScreenState state_;
    std::unique_ptr<EDIT> sub_screen_;  // after the nodes, so it goes before them
    std::array<kit::Color, 7> row_colours_{};
    int animation_counter_ = 0;  // 0..5
    int marker_frame_ = 0;       // 0..19
    int hovered_place_row_ = -1;
    SceneId next_scene_ = SceneId::None;
};
