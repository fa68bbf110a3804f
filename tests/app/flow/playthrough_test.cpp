// The shipped game played from the title as a player plays it, through the real frame loop
// and with the mouse alone: a new game, chapter 0's story scene and tutorial battle with
// every click its triggers ask for, the victory and the after script, the base (equip an
// attack, buy a licence, sell an attack, save), the title's "ゲーム終了"; then a second
// start of the program in the same folder that loads the save and wins chapter 1 by
// automatic play.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "common/fixed_time.h"
#include "common/temp_dir.h"
#include "data/player/player_data.h"
#include "data/player/save_image.h"
#include "data/player/save_slots.h"
#include "data/tables/database.h"
#include "data/units/field_geometry.h"
#include "kit/sjis.h"
#include "rules/scenario/global_state.h"
#include "screens/base/base_menu.h"
#include "screens/common/assets.h"
#include "screens/scene/scene.h"
#include "screens/scenes/battle_scene.h"
#include "screens/scenes/world_scene.h"
#include "support/headless_game.h"

namespace {

namespace fs = std::filesystem;

// The seed of the random source both runs start from: chapter 0's tutorial battle and
// chapter 1's automatic battle are played with it.
constexpr std::uint32_t kSeed = 3;

// Frames a battle may take before the test gives up on it.
constexpr int kBattleFrameLimit = 60'000;
// Frames a script may take to play out (fades, pages) before the test gives up on it.
constexpr int kScriptFrameLimit = 5'000;

constexpr kit::Color kWhite = 0xFFFFFF;
constexpr kit::Color kHovered = 0x00FF99;
constexpr kit::Color kBlue = 0x00BFFF;
constexpr kit::Color kStoryMarker = 0xDF3F3F;

// ---- Where the player clicks --------------------------------------------------------

struct Point {
    int x, y;
};
constexpr Point kMessageWindow{400, 470};  // inside the message box, off the skip box
constexpr Point kQuestionBox{400, 200};    // inside every dialog and question box
constexpr Point kAway{700, 590};           // off every list, map and field
Point TitleItem(int row) { return {400, 350 + 50 * row + 25}; }   // rows 50 high from 350
Point CommandRow(int row) { return {30, 45 + 15 * row + 7}; }     // rows 15 high from 45
Point RosterRow(int row) { return {30, 15 + 15 * row + 7}; }      // sortie roster, 6 = 戦闘開始
Point SidePanelRow(int row) { return {700, 15 + 15 * row + 7}; }  // 6 = 自動戦闘
Point Cell(int x, int y) { return {CellCentreX(x), CellCentreY(y)}; }
Point MenuRow(int row) { return {40, 63 + 18 * row + 5}; }  // base menu lists
// Sub-screen list rows, 28 high from `top`.
Point ListRow(int top, int row) { return {100, top + 28 * row + 5}; }
constexpr int kShopListTop = 17;    // BUYJOB and SELLATTACK
constexpr int kAttackViewTop = 59;  // EDITATTACK
constexpr int kSaveListTop = 57;    // SAVEDATA and LOADDATA

// Base menu rows.
enum RootRow { kRowParty = 0, kRowShop = 1, kRowSave = 2, kRowLoad = 3, kRowSystem = 6 };
enum MemberRow { kRowChangeAttack = 1 };
enum ShopRow { kRowBuyJob = 0, kRowSellAttack = 2 };
enum SystemRow { kRowTitle = 1 };
enum TitleRow { kNewGame = 0, kLoad = 1, kQuit = 2 };

// ---- Reading the player data and the save file --------------------------------------

std::string Utf8(const std::string& sjis) { return kit::ToUtf8(sjis); }

// The names in a list's slots up to its last filled one, "-" for an empty slot.
template <typename Def>
std::string Names(std::span<const Def* const> slots) {
    size_t end = 0;
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i]) end = i + 1;
    std::string out;
    for (size_t i = 0; i < end; ++i)
        out += (i ? "," : "") + (slots[i] ? Utf8(slots[i]->name) : "-");
    return out;
}
std::string Equipped(const BattleUnit& member) {
    std::string out;
    for (const AttackDef& a : member.attacks)
        out += (out.empty() ? "" : ",") + (a.number < 0 ? "-" : Utf8(a.name));
    return out;
}

// A signed 32-bit value of a save file at a byte offset, unmasked.
std::int32_t SavedInt(const std::string& bytes, size_t offset) {
    std::uint32_t bits = 0;
    for (size_t b = 0; b < 4; ++b)
        bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[offset + b]) ^ kSaveMask)
                << (8 * b);
    return static_cast<std::int32_t>(bits);
}
// Save file offsets.
constexpr size_t kStoryAt = 6, kDifficultyAt = 10, kMoneyAt = 14;
size_t OwnedJobAt(size_t i) { return 18 + 8 * i; }
size_t OwnedAttackAt(size_t i) { return 22 + 8 * i; }
size_t PartyAt(size_t member, size_t field) { return 1986 + 52 * member + 4 * field; }
size_t PlaceStageAt(size_t row) { return 2298 + 4 * row; }

// The fields of two save files whose bytes differ.
std::set<std::string> ChangedFields(const std::string& a, const std::string& b) {
    struct Field {
        const char* name;
        size_t from, to;
    };
    constexpr Field kFields[] = {
        {"stamp", 0, 6},
        {"story", 6, 10},
        {"difficulty", 10, 14},
        {"money", 14, 18},
        {"owned", 18, 306},
        {"shop", 306, 786},
        {"seen jobs", 786, 1386},
        {"seen attacks", 1386, 1986},
        {"party", 1986, 2298},
        {"places", 2298, 2350},
        {"padding", 2350, kSaveFileSize},
    };
    std::set<std::string> out;
    for (const Field& f : kFields)
        if (a.compare(f.from, f.to - f.from, b, f.from, f.to - f.from) != 0) out.insert(f.name);
    return out;
}

// The save is stamped with FixedTime().
constexpr const char* kSaveLabel = "2026/03/09 07:05:03";

// The player data after the base visit of the first run, as the test expects it.
constexpr int kMoneyAfterChapter0 = 500 + 100;  // the new game's money and the reward
constexpr int kLicencePrice = 200;              // 呪術師
constexpr int kSalePrice = 30;
constexpr int kMoneySaved = kMoneyAfterChapter0 - kLicencePrice + kSalePrice;

class Playthrough : public ::testing::Test {
  protected:
    // The working folder: the built content linked in, the writable folders copied, so the
    // runs write their settings and saves here.
    void SetUp() override {
        const fs::path game = VQ_GAME_DIR;
        if (!fs::exists(game / "init/pldat_init.vq"))
            GTEST_SKIP() << "the content is not built in " << game;
        fs::create_directory_symlink(game / "data", "data");
        // Only the shipped initial data: a player's own settings in the built folder (left
        // by ./play.sh) must not leak into a new game.
        fs::create_directory("init");
        fs::copy_file(game / "init/pldat_init.vq", "init/pldat_init.vq");
        fs::create_directory("playdata");
    }

    // A fresh start of the program.
    void StartProgram() {
        game_.reset();  // the first run's objects go before the second's are made
        game_ = std::make_unique<HeadlessGame>(kSeed);
        ASSERT_EQ(game_->Start(), 1);
        Saves().clock = FixedTime;
    }
    HeadlessGame& G() { return *game_; }

    SceneId Scene() { return G().Loop().Manager()->Current()->Id(); }
    BattleState& Battle() { return static_cast<BATTLE*>(G().Loop().Manager()->Current())->State(); }
    BaseMenu& Menu() { return static_cast<WORLD*>(G().Loop().Manager()->Current())->Menu(); }
    ScriptState& Script() { return Global().script; }

    // The pointer rests on the point for a frame (the scene's hover state follows it, as a
    // player's pointer does before a click), then a click, then the frames it takes to act.
    void ClickAt(Point p, int button = kit::kMouseLeft) {
        G().MoveTo(p.x, p.y);
        G().RunFrames(2);
        G().Click(p.x, p.y, button);
        G().RunFrames(3);
    }
    void RightClick() { ClickAt(kAway, kit::kMouseRight); }
    void PointAt(Point p) {
        G().MoveTo(p.x, p.y);
        G().RunFrames(2);
    }

    // Runs frames until the condition holds; false when the limit passed first or the run
    // ended.
    bool RunUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            if (G().RunFrames(1) == 0) return false;
        }
        return done();
    }
    bool RunBattleUntilItEnds() {
        return RunUntil(
            [&] { return Battle().phase == kPhaseVictory || Battle().phase == kPhaseDefeat; },
            kBattleFrameLimit);
    }
    bool RunUntilCommandPhase(int limit) {
        return RunUntil([&] { return Battle().phase == kPhaseCommand; }, limit);
    }

    // Whether the script shows a page that a click turns.
    bool PageShown() {
        const ScriptState& s = Script();
        return s.active != ScriptPhase::None && s.window_active && !s.waiting &&
               !s.CurrentLine().starts_with("\\");
    }
    // Turns the script's pages (waiting out its fades) until it waits for a tutorial
    // trigger, ends, or the scene changes. Returns the pages turned.
    int TurnPages() {
        const SceneId scene = Scene();
        int pages = 0;
        for (int i = 0; i < kScriptFrameLimit; ++i) {
            if (Scene() != scene || Script().active == ScriptPhase::None || Script().trigger_wait)
                return pages;
            if (PageShown()) {
                G().Click(kMessageWindow.x, kMessageWindow.y);
                G().RunFrames(2);
                ++pages;
            } else {
                G().RunFrames(1);
            }
        }
        ADD_FAILURE() << "the script did not stop within " << kScriptFrameLimit << " frames";
        return pages;
    }
    // The trigger the script waits for, as "Name,arg,..." in UTF-8; "" when none.
    std::string AwaitedTrigger() {
        if (!Script().trigger_wait) return "";
        std::string out;
        const TextList& args = Script().trigger_arguments;
        for (int i = 0; i < args.Count(); ++i) out += (i ? "," : "") + Utf8(args[i]);
        return out;
    }

    // A text of the last frame at a position, or nullptr.
    const kit::DrawCall* TextAt(std::string_view utf8, int x, int y) {
        const std::string sjis = kit::ToSjis(utf8);
        for (const auto& c : G().Log().LastFrame())
            if (c.kind == kit::DrawCall::Kind::Text && c.text == sjis && c.x == x && c.y == y)
                return &c;
        return nullptr;
    }
    // The x at which a text of the large font is centred in a box.
    static int Centred(std::string_view utf8, int left, int width) {
        return left + (width - kit::TextWidth(kit::ToSjis(utf8), Assets().large.handle)) / 2;
    }

    // ---- Steps of the play ----------------------------------------------------------

    // The title after its intro; checks the menu's places and the hover colour.
    void PassTheIntro() {
        ASSERT_EQ(Scene(), SceneId::Title);
        G().Click(kAway.x, kAway.y);  // ends the intro at once
        G().RunFrames(2);
        const char* items[] = {"ニューゲーム", "ロード", "ゲーム終了"};
        for (int i = 0; i < 3; ++i) {
            const kit::DrawCall* item = G().FindText(items[i]);
            ASSERT_NE(item, nullptr) << items[i];
            EXPECT_EQ(item->x, Centred(items[i], 0, 800)) << items[i];
            EXPECT_EQ(item->y, 375 + 50 * i) << items[i];
            EXPECT_EQ(item->color, kWhite) << items[i];
        }
        PointAt(TitleItem(kNewGame));
        EXPECT_EQ(G().FindText("ニューゲーム")->color, kHovered);
        EXPECT_EQ(G().FindText("ロード")->color, kWhite);
    }

    // Chapter 0 from the title's "ニューゲーム" to the world map after its after script.
    void PlayChapterZero();
    // The tutorial part of chapter 0's battle script, trigger by trigger.
    void PlayTutorial();
    // In the world after chapter 0: an attack equipped, a licence bought, an attack sold,
    // the game saved to slot 0, back to the title and "ゲーム終了".
    void VisitTheBaseAndQuit();
    // A fresh start that loads slot 0 from the title.
    void LoadSlotZero();
    // The sortie by clicks: the first `count` roster members on the stage's sortie cells,
    // each facing up; then 戦闘開始.
    void SortieAndStart(int count);

    TempDir dir_;
    std::unique_ptr<HeadlessGame> game_;
    SaveSlot saved_;         // the live data captured at the save
    std::string save_file_;  // the save file's bytes after the first run
};

void Playthrough::PlayChapterZero() {
    ClickAt(TitleItem(kNewGame));
    ASSERT_EQ(Scene(), SceneId::Scenario);
    EXPECT_EQ(Player().current_stage, 0);
    EXPECT_EQ(Player().money, 500);  // the new game's data
    EXPECT_GT(TurnPages(), 5);
    G().RunFrames(2);
    ASSERT_EQ(Scene(), SceneId::Battle);
    ASSERT_EQ(Battle().phase, kPhaseSortie);

    // The sortie: リーゼ, カイル and ゴードン in front, facing up; the tutorial wants リーゼ
    // on (8, 18), right below the cell it will have her move to.
    EXPECT_TRUE(G().ShowsText("あと3人"));
    const Point cells[] = {{8, 18}, {6, 18}, {10, 18}};
    for (int member = 0; member < 3; ++member) {
        ClickAt(RosterRow(member));
        EXPECT_EQ(Battle().roster_cursor, member);
        const auto [x, y] = cells[member];
        ASSERT_EQ(Battle().map.Cell(x, y)->kind, kCellSortie);
        ClickAt(Cell(x, y));
        ASSERT_EQ(Battle().step, 1) << member;
        ClickAt(Cell(x, y - 2));  // the neighbour above: facing up
        ASSERT_EQ(Battle().step, 0) << member;
    }
    EXPECT_EQ(Battle().placements_left, 0);
    EXPECT_TRUE(G().ShowsText("あと0人"));
    ClickAt(RosterRow(6));  // 戦闘開始: chosen
    ClickAt(RosterRow(6));  // and confirmed
    ASSERT_EQ(Battle().phase, kPhaseCommand);
    EXPECT_EQ(Script().active, ScriptPhase::Battle);

    ASSERT_NO_FATAL_FAILURE(PlayTutorial());

    // The rest of the battle by automatic play: 自動戦闘 chosen, then switched on.
    ClickAt(SidePanelRow(6));
    ClickAt(SidePanelRow(6));
    ASSERT_EQ(Battle().auto_battle, 1);
    EXPECT_EQ(TextAt("On", 757, 105)->color, kBlue);
    ASSERT_TRUE(RunBattleUntilItEnds());
    ASSERT_EQ(Battle().phase, kPhaseVictory) << "chapter 0 lost with seed " << kSeed;
    G().RunFrames(1);

    // The victory: the reward paid, the result script run, the story moved on.
    EXPECT_EQ(TextAt("正義は勝つ！", Centred("正義は勝つ！", 200, 400), 130)->color, kWhite);
    EXPECT_EQ(TextAt("100ルナ", 220, 220)->color, kBlue);
    PlayerData& p = Player();
    EXPECT_EQ(p.money, kMoneyAfterChapter0);
    EXPECT_EQ(p.story_progress, 1);
    EXPECT_EQ(p.current_stage, 1);
    EXPECT_EQ(Names<AttackDef>(p.shop_attacks),
              "斬撃,袈裟斬り,突き,二段突き,投げ槍,殴打,兜割り,光弾,魔弾,氷結,火の粉");
    EXPECT_EQ(Db().Place(SJ("スタティック平原"))->stage, -1);
    EXPECT_EQ(Db().Place(SJ("ミルダの森"))->stage, 1);

    // The after script in the story scene, then the world.
    ClickAt(kMessageWindow);
    ASSERT_EQ(Scene(), SceneId::Scenario);
    EXPECT_EQ(Script().active, ScriptPhase::After);
    EXPECT_GT(TurnPages(), 5);
    G().RunFrames(2);
    ASSERT_EQ(Scene(), SceneId::World);
}

void Playthrough::PlayTutorial() {
    BattleUnit* liese = &Battle().units[kSideParty][0];
    ASSERT_EQ(Utf8(liese->name), "リーゼ");

    TurnPages();
    ASSERT_EQ(AwaitedTrigger(), "SelectCommand,0,リーゼ");  // 方向転換, then リーゼ
    EXPECT_TRUE(Script().popup_shown);
    EXPECT_EQ(Battle().map.Cell(8, 18)->outline, 0xFFFF00u);  // \Attention(リーゼ,FFFF00)
    ClickAt(CommandRow(kCommandTurn));
    EXPECT_EQ(Battle().command, kCommandTurn);
    EXPECT_TRUE(Script().trigger_wait);  // the command alone does not fire it
    ClickAt(Cell(8, 18));
    EXPECT_EQ(Battle().phase, kPhaseGiving);
    EXPECT_EQ(Battle().acting, liese);
    ASSERT_EQ(AwaitedTrigger(), "SelectDir,0");  // the cell straight above her
    ClickAt(Cell(8, 16));
    EXPECT_EQ(liese->facing, 0);
    EXPECT_EQ(Battle().phase, kPhaseCommand);

    TurnPages();
    ASSERT_EQ(AwaitedTrigger(), "SelectCommand,1,リーゼ");  // 移動, then リーゼ
    ClickAt(CommandRow(kCommandMove));
    ClickAt(Cell(8, 18));
    ASSERT_EQ(AwaitedTrigger(), "SelectMove,8,16");
    ClickAt(Cell(7, 17));  // reachable, but not where the tutorial wants her: swallowed
    EXPECT_EQ(liese->x, 8);
    EXPECT_EQ(liese->y, 18);
    ClickAt(Cell(8, 16));
    ASSERT_TRUE(RunUntilCommandPhase(60));
    EXPECT_EQ(liese->x, 8);
    EXPECT_EQ(liese->y, 16);

    TurnPages();
    ASSERT_EQ(AwaitedTrigger(), "SelectCommand,4,リーゼ");  // ターン終了 twice: the question
    ClickAt(CommandRow(kCommandEndTurn));
    ClickAt(CommandRow(kCommandEndTurn));
    EXPECT_TRUE(Battle().dialog_open);
    EXPECT_TRUE(G().ShowsText("ターンを終了しますか？"));
    ASSERT_EQ(AwaitedTrigger(), "Click,0");  // a left click ends the turn
    ClickAt(kQuestionBox);
    EXPECT_GE(Battle().phase, kPhaseComputer);  // the enemy's turn
    ASSERT_TRUE(RunUntilCommandPhase(kBattleFrameLimit));

    TurnPages();
    ASSERT_EQ(AwaitedTrigger(), "SelectCommand,2,リーゼ");  // 攻撃, then リーゼ
    ClickAt(CommandRow(kCommandAttack));
    ClickAt(Cell(8, 16));
    ASSERT_EQ(AwaitedTrigger(), "SelectAttack,2,8,12");  // 突き from the list, the lookout
    EXPECT_TRUE(G().ShowsText("突き"));
    ClickAt(CommandRow(2));
    EXPECT_EQ(liese->selected_slot, 2);
    EXPECT_EQ(Utf8(liese->attacks[2].name), "突き");
    const BattleUnit* lookout = Battle().map.Cell(8, 12)->occupant;
    ASSERT_NE(lookout, nullptr);
    ASSERT_EQ(lookout->side, kSideEnemy);
    const int lookout_hp = lookout->hp;
    ClickAt(Cell(8, 12));
    EXPECT_FALSE(Script().trigger_wait);
    ASSERT_TRUE(RunUntilCommandPhase(600));
    EXPECT_LT(lookout->hp, lookout_hp);

    TurnPages();
    ASSERT_EQ(AwaitedTrigger(), "SelectCommand,3,リーゼ");  // 防御, then リーゼ
    ClickAt(CommandRow(kCommandDefend));
    ClickAt(Cell(8, 16));
    ASSERT_EQ(AwaitedTrigger(), "Click,0");  // confirms on the question
    EXPECT_TRUE(G().ShowsText("防御しますか？"));
    ClickAt(kQuestionBox);
    EXPECT_TRUE(liese->defending);

    TurnPages();  // the last pages, then \End(Stay)
    EXPECT_EQ(Script().active, ScriptPhase::None);
    EXPECT_FALSE(Script().popup_shown);
}

void Playthrough::VisitTheBaseAndQuit() {
    PlayerData& p = Player();
    BattleUnit& liese = p.party[0];
    ASSERT_EQ(Equipped(liese), "斬撃,袈裟斬り,突き");
    ASSERT_EQ(Names<AttackDef>(p.owned_attacks), "斬撃,突き,殴打,光弾,魔弾");

    // 装備編成 → リーゼ → 技変更 → slot 0 (斬撃) → 突き from the warehouse: a swap.
    ClickAt(MenuRow(kRowParty));
    ClickAt(MenuRow(0));
    ClickAt(MenuRow(kRowChangeAttack));
    ClickAt(MenuRow(0));
    ASSERT_EQ(Menu().CurrentId(), MenuId::AttackSlot);
    EXPECT_TRUE(TextAt("突き", 77, 62 + 28 * 1));
    ClickAt(ListRow(kAttackViewTop, 1));
    EXPECT_EQ(Equipped(liese), "突き,袈裟斬り,突き");
    EXPECT_EQ(Names<AttackDef>(p.owned_attacks), "斬撃,斬撃,殴打,光弾,魔弾");
    for (int i = 0; i < 3; ++i) RightClick();  // the screen, the slots, the member
    ClickAt(MenuRow(6));                       // 拠点に戻る
    ASSERT_EQ(Menu().CurrentId(), MenuId::Root);

    // 装備購入 → 職業購入: the licence 呪術師 for 200.
    ClickAt(MenuRow(kRowShop));
    ClickAt(MenuRow(kRowBuyJob));
    ASSERT_EQ(Menu().CurrentId(), MenuId::BuyJob);
    EXPECT_TRUE(TextAt("呪術師", 77, 20));
    EXPECT_TRUE(TextAt("200", 244, 20));
    ClickAt(ListRow(kShopListTop, 0));
    EXPECT_TRUE(TextAt("選択項目：呪術師", 250, 180));
    ClickAt(kQuestionBox);
    EXPECT_EQ(p.money, kMoneyAfterChapter0 - kLicencePrice);
    EXPECT_EQ(Names<JobDef>(p.owned_jobs), "剣士,槍兵,重装兵,魔術師,呪術師");
    EXPECT_EQ(Names<JobDef>(p.shop_jobs), "斥候");
    RightClick();

    // 技売却: the warehouse's 魔弾 for 30; its row stays empty until the list is sorted.
    ClickAt(MenuRow(kRowSellAttack));
    ASSERT_EQ(Menu().CurrentId(), MenuId::SellAttack);
    ClickAt(ListRow(kShopListTop, 4));
    EXPECT_TRUE(TextAt("選択項目：魔弾", 250, 180));
    ClickAt(kQuestionBox);
    EXPECT_EQ(p.money, kMoneySaved);
    EXPECT_EQ(Names<AttackDef>(p.owned_attacks), "斬撃,斬撃,殴打,光弾");
    EXPECT_EQ(p.owned_attack_count, 4);
    RightClick();
    RightClick();
    ASSERT_EQ(Menu().CurrentId(), MenuId::Root);

    // セーブ → slot 0, confirmed.
    ClickAt(MenuRow(kRowSave));
    ASSERT_EQ(Menu().CurrentId(), MenuId::Save);
    EXPECT_TRUE(TextAt("データなし", 324, 57));
    ClickAt(ListRow(kSaveListTop, 0));
    EXPECT_TRUE(G().ShowsText("セーブしますか？"));
    ClickAt(kQuestionBox);
    EXPECT_TRUE(TextAt(kSaveLabel, 324, 57));
    EXPECT_TRUE(TextAt("第2話「森の隠れ家」", 49, 57));
    CapturePlayerData(p, saved_);
    RightClick();

    // システム → タイトル, confirmed; then "ゲーム終了".
    ClickAt(MenuRow(kRowSystem));
    ClickAt(MenuRow(kRowTitle));
    ClickAt(kQuestionBox);
    ASSERT_EQ(Scene(), SceneId::Title);
    ASSERT_NO_FATAL_FAILURE(PassTheIntro());
    EXPECT_EQ(p.money, 500);  // the title holds a new game's data again
    ClickAt(TitleItem(kQuit));
    EXPECT_FALSE(G().Running());
}

void Playthrough::LoadSlotZero() {
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    ASSERT_NO_FATAL_FAILURE(PassTheIntro());
    ClickAt(TitleItem(kLoad));
    EXPECT_TRUE(TextAt("ロード元の選択", 49, 27));
    EXPECT_TRUE(TextAt(kSaveLabel, 324, 57));
    EXPECT_TRUE(TextAt("第2話「森の隠れ家」", 49, 57));
    EXPECT_EQ(TextAt("Ｓ", 25, 57)->color, kBlue);  // saved in the standard mode
    EXPECT_TRUE(TextAt("データなし", 324, 57 + 28));
    ClickAt(ListRow(kSaveListTop, 0));
    EXPECT_TRUE(G().ShowsText("ロードしますか？"));
    ClickAt(kQuestionBox);
    G().RunFrames(2);
    ASSERT_EQ(Scene(), SceneId::World);
}

void Playthrough::SortieAndStart(int count) {
    ASSERT_EQ(Battle().phase, kPhaseSortie);
    std::vector<Point> cells;
    for (int y = kFieldRows - 1; y >= 0; --y)  // from the back: the enemy stands at the top
        for (int x = y % 2; x < kFieldColumns; x += 2)
            if (const MapCell* c = Battle().map.Cell(x, y); c && c->kind == kCellSortie)
                cells.push_back({x, y});
    ASSERT_GE(static_cast<int>(cells.size()), count);
    for (int member = 0; member < count; ++member) {
        ClickAt(RosterRow(member));
        const auto [x, y] = cells[static_cast<size_t>(member)];
        ClickAt(Cell(x, y));
        ASSERT_EQ(Battle().step, 1) << member;
        ClickAt(Cell(x, y - 2));
        ASSERT_EQ(Battle().step, 0) << member;
    }
    ClickAt(RosterRow(6));
    ClickAt(RosterRow(6));
    ASSERT_EQ(Battle().phase, kPhaseCommand);
}

}  // namespace

TEST_F(Playthrough, NewGameTutorialBaseAndSaveThenLoadAfterAFreshStart) {
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    ASSERT_FALSE(fs::exists("init/system.vq"));
    ASSERT_NO_FATAL_FAILURE(PassTheIntro());
    ASSERT_NO_FATAL_FAILURE(PlayChapterZero());
    ASSERT_NO_FATAL_FAILURE(VisitTheBaseAndQuit());

    // The run wrote its settings (the volumes were never touched) and slot 0.
    EXPECT_EQ(ReadBytes("init/system.vq"), std::string("\x50\x64", 2));
    const std::string file = ReadBytes("playdata/pldat_0.vq");
    ASSERT_EQ(file.size(), kSaveFileSize);
    EXPECT_EQ(file.substr(0, 6), std::string("\x7E\x03\x09\x07\x05\x03", 6));  // the stamp
    EXPECT_EQ(SavedInt(file, kStoryAt), 1);
    EXPECT_EQ(SavedInt(file, kDifficultyAt), 0);
    EXPECT_EQ(SavedInt(file, kMoneyAt), kMoneySaved);
    EXPECT_EQ(SavedInt(file, OwnedJobAt(4)), 4);      // 呪術師
    EXPECT_EQ(SavedInt(file, OwnedAttackAt(1)), 0);   // the second 斬撃
    EXPECT_EQ(SavedInt(file, OwnedAttackAt(4)), -1);  // 魔弾 sold
    EXPECT_EQ(SavedInt(file, PartyAt(0, kRecordPerson)), 0);
    EXPECT_EQ(SavedInt(file, PartyAt(0, kRecordAttack0)), 10);  // 突き
    EXPECT_EQ(SavedInt(file, PartyAt(3, kRecordPerson)), -1);
    EXPECT_EQ(SavedInt(file, PlaceStageAt(1)), -1);  // スタティック平原: chapter 0 won
    EXPECT_EQ(SavedInt(file, PlaceStageAt(2)), 1);   // ミルダの森: chapter 1
    EXPECT_EQ(file.find_first_not_of('\0', kSaveDataSize), std::string::npos);
    // Decoded whole, the file holds exactly what the game had at the save.
    SaveSlot decoded;
    ASSERT_TRUE(DecodeSaveImage(
        std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()), decoded));
    EXPECT_EQ(decoded.label, kit::ToSjis(kSaveLabel));
    EXPECT_EQ(decoded.owned_jobs, saved_.owned_jobs);
    EXPECT_EQ(decoded.owned_attacks, saved_.owned_attacks);
    EXPECT_EQ(decoded.shop_jobs, saved_.shop_jobs);
    EXPECT_EQ(decoded.shop_attacks, saved_.shop_attacks);
    EXPECT_EQ(decoded.seen_jobs, saved_.seen_jobs);
    EXPECT_EQ(decoded.seen_attacks, saved_.seen_attacks);
    EXPECT_EQ(decoded.party, saved_.party);
    EXPECT_EQ(decoded.place_stages, saved_.place_stages);
    // Beside the new game's data the file changed where the play changed something, and
    // only there: the mode was never touched.
    const std::set<std::string> changed = ChangedFields(ReadBytes("init/pldat_init.vq"), file);
    for (const char* field : {"stamp", "story", "money", "owned", "shop", "party", "places"})
        EXPECT_TRUE(changed.count(field)) << field;
    EXPECT_FALSE(changed.count("difficulty"));

    ASSERT_NO_FATAL_FAILURE(LoadSlotZero());
    const PlayerData& p = Player();
    EXPECT_EQ(p.story_progress, 1);
    EXPECT_EQ(p.money, kMoneySaved);
    EXPECT_EQ(Equipped(p.party[0]), "突き,袈裟斬り,突き");
    EXPECT_EQ(p.party[0].equipped_weight, 7);
    EXPECT_EQ(Names<JobDef>(p.owned_jobs), "剣士,槍兵,重装兵,魔術師,呪術師");
    EXPECT_EQ(Names<AttackDef>(p.owned_attacks), "斬撃,斬撃,殴打,光弾");
    EXPECT_EQ(p.owned_attack_count, 4);
    EXPECT_EQ(Db().Place(SJ("ミルダの森"))->stage, 1);
    EXPECT_EQ(Db().Place(SJ("ミルダの森"))->color, kStoryMarker);
    EXPECT_TRUE(TextAt(std::to_string(kMoneySaved) + "ルナ", 45, 418));  // the money panel
}

// The seed decides the battle: a change to chapter 1's table or to the automatic play may
// need another one (the balance tool lists which seeds win).
TEST_F(Playthrough, LoadedGameWinsChapterOneByAutomaticPlay) {
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    ASSERT_NO_FATAL_FAILURE(PassTheIntro());
    ASSERT_NO_FATAL_FAILURE(PlayChapterZero());
    ASSERT_NO_FATAL_FAILURE(VisitTheBaseAndQuit());
    ASSERT_NO_FATAL_FAILURE(LoadSlotZero());

    const WorldPlace& forest = *Db().Place(SJ("ミルダの森"));
    PointAt({forest.x, forest.y});
    EXPECT_TRUE(TextAt("ミルダの森", 45, 390));
    EXPECT_TRUE(G().ShowsText("第2話「森の隠れ家」"));
    ClickAt({forest.x, forest.y});
    ASSERT_EQ(Scene(), SceneId::Scenario);
    EXPECT_EQ(Player().current_stage, 1);
    TurnPages();
    G().RunFrames(2);
    ASSERT_EQ(Scene(), SceneId::Battle);
    ASSERT_NO_FATAL_FAILURE(SortieAndStart(3));
    TurnPages();  // the battle script talks, then lets the battle run
    EXPECT_EQ(Script().active, ScriptPhase::None);
    ClickAt(SidePanelRow(6));
    ClickAt(SidePanelRow(6));
    ASSERT_EQ(Battle().auto_battle, 1);
    ASSERT_TRUE(RunBattleUntilItEnds());
    ASSERT_EQ(Battle().phase, kPhaseVictory) << "chapter 1 lost with seed " << kSeed;
    EXPECT_EQ(Player().money, kMoneySaved + 250);
    EXPECT_EQ(Player().story_progress, 2);
    EXPECT_EQ(Utf8(Player().party[3].name), "ミリア");  // the result script's new member

    ClickAt(kMessageWindow);
    TurnPages();
    G().RunFrames(2);
    ASSERT_EQ(Scene(), SceneId::World);
    const WorldPlace& village = *Db().Place(SJ("アロック村"));
    EXPECT_EQ(village.stage, 2);
    EXPECT_EQ(village.color, kStoryMarker);
    PointAt({village.x, village.y});
    EXPECT_TRUE(G().ShowsText("第3話「燃える村」"));
}
