// The menu tree: labels, children, parents, the sub-screens the nodes open, their panels
// and their callbacks; the rules that grey items out and mark new things.
#include <initializer_list>

#include "data/player/player_data.h"
#include "kit/sjis.h"
#include "rules/scenario/global_state.h"
#include "screens/base/base_menu.h"
#include "screens/base/comfort_panel.h"
#include "screens/base/option_panels.h"
#include "screens/base/party_editing.h"

namespace {

constexpr kit::Color kWhite = 0xFFFFFF;
constexpr kit::Color kGrey = 0x7F7F7F;
// With this many attacks in the warehouse, taking an attack off a member could find no
// free slot: the party screens and the attack shop are closed and no stage starts.
constexpr int kFullWarehouse = 34;

// A label is written as a plain literal and passed through SJ once in BuildTree.
struct NodeLabel {
    MenuId id;
    const char* text;
};

// Every MenuId before Count has exactly one label; Member repeats Party's label and AttackSlot
// repeats EditAttack's, because each is reached from that list.
constexpr NodeLabel kLabels[] = {
    {MenuId::Root, "拠点に戻る"},     {MenuId::Party, "装備編成"},
    {MenuId::Member, "装備編成"},     {MenuId::EditJob, "職業変更"},
    {MenuId::EditAttack, "技変更"},   {MenuId::AttackSlot, "技変更"},
    {MenuId::Unequip, "技を外す"},    {MenuId::Shop, "装備購入"},
    {MenuId::BuyJob, "職業購入"},     {MenuId::BuyAttack, "技購入"},
    {MenuId::SellAttack, "技売却"},   {MenuId::Save, "セーブ"},
    {MenuId::Load, "ロード"},         {MenuId::Data, "データ集"},
    {MenuId::Specials, "特殊能力"},   {MenuId::JobSpecials, "職業"},
    {MenuId::AttackSpecials, "技"},   {MenuId::Books, "図鑑"},
    {MenuId::BookJob, "職業"},        {MenuId::BookAttack, "技"},
    {MenuId::Tactics, "戦術入門"},    {MenuId::System, "システム"},
    {MenuId::Settings, "設定"},       {MenuId::Difficulty, "難易度"},
    {MenuId::Standard, "スタンダード"}, {MenuId::Hard, "Ｖネスタ"},
    {MenuId::Volume, "音量設定"},     {MenuId::Title, "タイトル"},
    {MenuId::Comfort, "快適設定"},
};

struct NodeScreen {
    MenuId id;
    SubScreenKind kind;
};

// Only these ten nodes open a sub-screen. EditAttack opens none itself: the AttackSlot row under
// it opens the attack editor for the chosen slot.
constexpr NodeScreen kScreens[] = {
    {MenuId::EditJob, SubScreenKind::EditJob},       {MenuId::AttackSlot, SubScreenKind::EditAttack},
    {MenuId::BuyJob, SubScreenKind::BuyJob},         {MenuId::BuyAttack, SubScreenKind::BuyAttack},
    {MenuId::SellAttack, SubScreenKind::SellAttack}, {MenuId::Save, SubScreenKind::SaveData},
    {MenuId::Load, SubScreenKind::LoadData},         {MenuId::BookJob, SubScreenKind::BookJob},
    {MenuId::BookAttack, SubScreenKind::BookAttack}, {MenuId::Tactics, SubScreenKind::Tactics},
};

}  // namespace

// RefreshNewMarks runs last, after the tree exists, so the marks reflect the player's flags from
// the first draw.
BaseMenu::BaseMenu(const MenuBackgrounds& backgrounds) : backgrounds_(backgrounds) {
    BuildTree();
    AttachPanels();
    AttachCallbacks();
    current_ = &N(MenuId::Root);
    row_colours_.fill(kWhite);
    RefreshNewMarks();
}

BaseMenu::~BaseMenu() = default;

// Since nodes_ is indexed by MenuId, a node's offset in the array is its id; current_ must always
// point into nodes_.
MenuId BaseMenu::CurrentId() const { return static_cast<MenuId>(current_ - nodes_.data()); }

void BaseMenu::BuildTree() {
    for (const NodeLabel& label : kLabels) N(label.id).text = SJ(label.text);
    for (const NodeScreen& screen : kScreens) N(screen.id).opens = screen.kind;

    // A node's parent is the node whose list first names it; the root closing every list
    // is a way back, not a child.
    auto list = [&](MenuId id, std::initializer_list<MenuId> children) {
        MenuNode& node = N(id);
        for (MenuId child : children) {
            node.children.push_back(&N(child));
            // Member is listed six times but gets its parent only once, from Party. Root is never
            // given a parent, so a right click at the root goes nowhere.
            if (child != MenuId::Root && !N(child).parent) N(child).parent = &node;
        }
    };
    using M = MenuId;
    list(M::Root, {M::Party, M::Shop, M::Save, M::Load, M::Data, M::Tactics, M::System});
    // One Member row per party slot; Member's on_enter uses the clicked row index to choose the
    // member.
    list(M::Party, {M::Member, M::Member, M::Member, M::Member, M::Member, M::Member, M::Root});
    list(M::Member, {M::EditJob, M::EditAttack, M::Unequip, M::Root});
    // The three AttackSlot rows work the same way: the clicked index becomes the member's selected
    // slot.
    list(M::EditAttack, {M::AttackSlot, M::AttackSlot, M::AttackSlot, M::Root});
    list(M::Shop, {M::BuyJob, M::BuyAttack, M::SellAttack, M::Root});
    list(M::Data, {M::Specials, M::Books, M::Root});
    list(M::Specials, {M::JobSpecials, M::AttackSpecials, M::Root});
    list(M::JobSpecials, {M::Root});
    list(M::AttackSpecials, {M::Root});
    list(M::Books, {M::BookJob, M::BookAttack, M::Root});
    list(M::System, {M::Settings, M::Title, M::Root});
    list(M::Settings, {M::Difficulty, M::Volume, M::Comfort, M::Root});
    list(M::Difficulty, {M::Standard, M::Hard, M::Root});
    list(M::Volume, {M::Root});
    list(M::Comfort, {M::Root});
}

void BaseMenu::AttachPanels() {
    // A panel drawer runs every frame while its node is current, including under an open
    // sub-screen.
    N(MenuId::Root).panel_drawer = [this] { DrawWorldMap(); };
    N(MenuId::Party).panel_drawer = [this] { DrawMemberPanel(true); };
    N(MenuId::Member).panel_drawer = [this] { DrawMemberPanel(false); };
    N(MenuId::EditAttack).panel_drawer = [this] { DrawSlotPanel(); };
    N(MenuId::Shop).panel_drawer = [] { DrawMoneyPanel(); };
    N(MenuId::JobSpecials).panel_drawer = [] { DrawSpecialAbilities(SpecialTable::Job); };
    N(MenuId::AttackSpecials).panel_drawer = [] { DrawSpecialAbilities(SpecialTable::Attack); };
    N(MenuId::Difficulty).panel_drawer = [this] { DrawDifficultyPanel(state_.hovered_row); };
    N(MenuId::Volume).panel_drawer = [] { UpdateAndDrawVolumePanel(); };
    N(MenuId::Title).panel_drawer = [] { DrawReturnToTitleQuestion(); };
    N(MenuId::Comfort).panel_drawer = [] { UpdateAndDrawComfortPanel(); };

    // These two lists show data for each member, so they replace the plain drawing of child
    // labels.
    N(MenuId::Party).list_drawer = [this] { DrawPartyList(); };
    N(MenuId::EditAttack).list_drawer = [this] { DrawSlotList(); };
}

void BaseMenu::AttachCallbacks() {
    PlayerData& player = Player();
    // Returning -1 makes UpdateMenuInput stop after the callback instead of opening a sub-screen.
    auto show_map = [this] {
        ShowBackground(backgrounds_.map);
        return -1;
    };
    auto show_tavern = [this] {
        ShowBackground(backgrounds_.tavern);
        return -1;
    };
    // Clears one new mark when the player opens what it marks.
    auto clear_mark = [this](std::uint8_t& mark) {
        mark = 0;
        RefreshNewMarks();
    };

    N(MenuId::Root).on_enter = show_map;
    // Opening the party clears only its own flag; the job and attack flags keep the Party mark lit
    // until EditJob or AttackSlot is entered.
    N(MenuId::Party).on_enter = [clear_mark, show_tavern, &player] {
        clear_mark(player.party_new);
        return show_tavern();
    };
    N(MenuId::Party).on_leave = show_map;
    N(MenuId::Member).on_enter = [this, &player] {
        // Runs on the click that chose the row, so hovered_row is still that Party row, 0..5.
        state_.selected_member = &player.party[static_cast<std::size_t>(state_.hovered_row)];
        return -1;
    };
    N(MenuId::EditJob).on_enter = [clear_mark, &player] {
        clear_mark(player.owned_job_new);
        return 0;
    };
    N(MenuId::AttackSlot).on_enter = [this, clear_mark, &player] {
        // The clicked slot row becomes the member's selected slot before the attack editor opens;
        // returning 0 lets the sub-screen open.
        if (state_.selected_member) state_.selected_member->selected_slot = state_.hovered_row;
        clear_mark(player.owned_attack_new);
        return 0;
    };
    N(MenuId::Unequip).on_enter = [this] {
        if (state_.selected_member) UnequipAll(*state_.selected_member);
        // current_ is already Unequip here, so stepping to its parent takes the player straight
        // back to the Member list once the attacks are removed.
        current_ = current_->parent;
        return -1;
    };
    N(MenuId::Shop).on_enter = show_tavern;
    N(MenuId::Shop).on_leave = show_map;
    N(MenuId::BuyJob).on_enter = [clear_mark, &player] {
        clear_mark(player.shop_job_new);
        return 0;
    };
    N(MenuId::BuyAttack).on_enter = [clear_mark, &player] {
        clear_mark(player.shop_attack_new);
        return 0;
    };
    // The warehouse is sorted whenever the attack-buying screen is left.
    N(MenuId::BuyAttack).on_leave = [] {
        SortWarehouse();
        return 0;
    };
    N(MenuId::Data).on_leave = show_map;
    // On entry current_ is already the clicked row, so stepping to its parent leaves the player on
    // the Difficulty list; Standard stores 0 and Hard stores 1.
    auto choose_difficulty = [this, &player](int difficulty) {
        player.difficulty = difficulty;
        current_ = current_->parent;
        return -1;
    };
    N(MenuId::Standard).on_enter = [choose_difficulty] { return choose_difficulty(0); };
    N(MenuId::Hard).on_enter = [choose_difficulty] { return choose_difficulty(1); };
}

void BaseMenu::ApplyWarehouseRule() {
    // Runs on every Update, so the items follow the attack count as it changes. At 33 attacks the
    // party and attack-buying items stay open and StartPlace still allows a stage; at 34 they are
    // greyed out, clicks on them are ignored, and no stage starts.
    const bool full = Player().owned_attack_count >= kFullWarehouse;
    for (MenuId id : {MenuId::Member, MenuId::EditJob, MenuId::EditAttack, MenuId::AttackSlot,
                      MenuId::Unequip, MenuId::BuyAttack}) {
        N(id).enabled = !full;
        N(id).colour = full ? kGrey : kWhite;
    }
}

// A parent item stays marked while any item under it is, so the player can trace from the root's
// lists to where something is new.
void BaseMenu::RefreshNewMarks() {
    const PlayerData& p = Player();
    N(MenuId::Party).new_mark = p.party_new || p.owned_job_new || p.owned_attack_new;
    N(MenuId::EditJob).new_mark = p.owned_job_new;
    N(MenuId::EditAttack).new_mark = p.owned_attack_new;
    N(MenuId::Shop).new_mark = p.shop_job_new || p.shop_attack_new;
    N(MenuId::BuyJob).new_mark = p.shop_job_new;
    N(MenuId::BuyAttack).new_mark = p.shop_attack_new;
}

// The picture is set on the global script state, placed at the origin.
void BaseMenu::ShowBackground(kit::Handle picture) {
    ScriptState& script = Global().script;
    script.background = picture;
    script.background_x = 0;
    script.background_y = 0;
}
