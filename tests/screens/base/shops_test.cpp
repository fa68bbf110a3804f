// The job and attack shops and the attack sale: marks, the two-step trade, and the
// money, lists and counts after every trade.
#include <gtest/gtest.h>

#include "screens/base/party_editing.h"
#include "screens/base/shop_buy_attack.h"
#include "screens/base/shop_job.h"
#include "screens/base/shop_sell_attack.h"
#include "sub_screen_fixture.h"

namespace {

// Grey marks an entry that cannot be traded, pink a note, blue a price, and white the "/" of a
// party member who can use the attack.
constexpr kit::Color kGrey = 0x7F7F7F, kPink = 0xFF99FF, kBlue = 0x00BFFF, kWhite = 0xFFFFFF;

int JobRow(int i) { return 20 + 28 * i; }   // BUYJOB and SELLATTACK rows
int ViewRow(int i) { return 62 + 28 * i; }  // BUYATTACK rows
// Any x inside the box works for the answer click. Trade clicks there at y 200.
constexpr int kQuestionX = 400;             // inside the question box

class Shops : public SubScreenTest {
  protected:
    // Prices are chosen for the money checks: jobs 300, 500 and 200, and attacks 120, 80 and 400.
    Shops() {
        MakeJob(3, "弓兵", 10, 4, 300);
        MakeJob(5, "魔導士", 10, 4, 500);
        MakeJob(7, "僧侶", 10, 4, 200);
        MakeAttack(0, "斬撃", 0, 1, 3, 120);
        MakeAttack(1, "突き", 1, 1, 3, 80);
        MakeAttack(2, "強打", 2, 3, 5, 400);
    }
    static void ShopJobs(std::initializer_list<int> jobs) {
        for (int n : jobs) Player().AddShopJob(Db().jobs[size_t(n)]);
    }
    static void ShopAttacks(std::initializer_list<int> attacks) {
        for (int n : attacks) Player().AddShopAttack(Db().attacks[size_t(n)]);
    }
    // Asks about the entry at (x, y) and answers with a click of `button`.
    void Trade(int x, int y, int button = kit::kMouseLeft) {
        Click(x, y);
        // An ASSERT in this helper returns from Trade only, so the calling test goes on after a
        // failure here.
        ASSERT_EQ(menu_.state, 1);
        Click(kQuestionX, 200, button);
    }
    // Empty shop slots are skipped, so the string shows only the offered jobs, comma-separated in
    // slot order.
    static std::string ShopJobNames() {
        std::string out;
        for (const JobDef* job : Player().shop_jobs)
            if (job) out += (out.empty() ? "" : ",") + kit::ToUtf8(job->name);
        return out;
    }
};

// Money of 300 equals the price exactly, and the purchase goes through, leaving 0. The licence
// leaves the shop and the list closes up. It joins the owned licences sorted by id (3 before 5),
// which the money panel then shows as "2/36". The select sound plays once for the question and
// once for the trade.
TEST_F(Shops, BuyingALicenceWithExactMoneyMovesItOutOfTheShop) {
    ShopJobs({3, 5, 7});
    OwnJobs({5});  // 魔導士 is also in the shop: only the list order matters here
    Player().money = 300;
    Open(std::make_unique<BUYJOB>());

    Trade(100, JobRow(0) + 5);  // 弓兵, 300

    PlayerData& p = Player();
    EXPECT_EQ(p.money, 0);
    EXPECT_EQ(ShopJobNames(), "魔導士,僧侶");  // closed up by the sort
    EXPECT_EQ(p.shop_jobs[0], Db().Job(5));
    EXPECT_EQ(p.shop_job_count, 2);
    EXPECT_EQ(p.owned_jobs[0], Db().Job(3));  // sorted by id
    EXPECT_EQ(p.owned_jobs[1], Db().Job(5));
    EXPECT_EQ(p.owned_job_count, 2);
    EXPECT_EQ(menu_.state, 0);
    EXPECT_FALSE(closed_);
    EXPECT_EQ(Plays("select"), 2);  // the question and the trade
    EXPECT_EQ(TextAt(45, 418), "0ルナ");
    EXPECT_EQ(TextAt(45, 474), "2/36");
}

// With 0 licences owned and 400 money, 魔導士 (500) gets the price note and 弓兵 (300) gets no note.
// With 36 owned, both get the warehouse note, which replaces the price note on 魔導士. A noted entry
// is grey and cannot be chosen, so the click opens no question.
TEST_F(Shops, NotesMarkWhatCannotBeBought) {
    ShopJobs({3, 5});
    struct Case {
        int owned;  // licences held
        const char* note5;
        const char* note3;
    };
    for (const Case& c : {Case{0, "-価格 ", "(none)"}, Case{36, "-倉庫 ", "-倉庫 "}}) {
        SCOPED_TRACE(c.owned);
        PlayerData& p = Player();
        // Owned licences are rebuilt from scratch for each case, so the counts do not add up
        // across rounds.
        p.owned_jobs.fill(nullptr);
        for (int i = 0; i < c.owned; ++i) p.owned_jobs[size_t(i)] = Db().Job(7);
        p.owned_job_count = c.owned;
        p.money = 400;
        Open(std::make_unique<BUYJOB>());
        Hover(100, JobRow(1) + 5);  // 魔導士, 500
        EXPECT_EQ(TextAt(184, JobRow(0)), c.note3);
        EXPECT_EQ(TextAt(184, JobRow(1)), c.note5);
        EXPECT_EQ(ColorAt(184, JobRow(1)), kPink);
        EXPECT_EQ(ColorAt(77, JobRow(1)), kGrey);
        EXPECT_EQ(TextAt(244, JobRow(1)), "500");
        EXPECT_EQ(ColorAt(244, JobRow(1)), kBlue);
        EXPECT_FALSE(menu_.selection_valid);
        Click(100, JobRow(1) + 5);
        EXPECT_EQ(menu_.state, 0);
    }
}

// The shop keeps its own order (突き, then 斬撃), not a sorted one. Each purchase adds a copy while
// the offer stays: 1000 - 2 × 120 = 760.
TEST_F(Shops, SameAttackBoughtTwiceGivesTwoCopiesAndStaysOnOffer) {
    ShopAttacks({1, 0});
    Player().money = 1000;
    Open(std::make_unique<BUYATTACK>());
    EXPECT_EQ(TextAt(324, ViewRow(1)), "120");               // the shop's own order
    for (int i = 0; i < 2; ++i) Trade(100, ViewRow(1) + 5);  // 斬撃, 120
    PlayerData& p = Player();
    EXPECT_EQ(p.money, 760);
    EXPECT_EQ(Warehouse(), "斬撃,斬撃");
    EXPECT_EQ(p.owned_attack_count, 2);
    EXPECT_EQ(p.shop_attacks[0], Db().Attack(1));
    EXPECT_EQ(p.shop_attacks[1], Db().Attack(0));
    EXPECT_EQ(p.shop_attack_count, 2);
    EXPECT_EQ(TextAt(45, 474), "2/36");
}

// Each case changes the state after the question has opened. Either the money drops below the
// price of 120, or the warehouse is filled. The answer is then expected to close the question
// without any trade.
TEST_F(Shops, TradeThatCanNoLongerCompleteChangesNothing) {
    ShopAttacks({0});
    struct Case {
        const char* what;
        void (*change)();  // between the question and the answer
    };
    const Case cases[] = {
        {"money spent", [] { Player().money = 100; }},
        {"warehouse filled",
         [] {
             for (int i = 0; i < kOwnedSlots; ++i) Player().AddOwnedAttack(*Db().Attack(1));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerData& p = Player();
        p.owned_attacks.fill(nullptr);
        p.owned_attack_count = 0;
        p.money = 500;
        Open(std::make_unique<BUYATTACK>());
        Click(100, ViewRow(0) + 5);
        ASSERT_EQ(menu_.state, 1);
        c.change();
        // The snapshot is taken after the change, so only the answer click's own effect is
        // compared.
        const int money = p.money, count = p.owned_attack_count;
        const auto slots = p.owned_attacks;
        Click(kQuestionX, 200);
        EXPECT_EQ(menu_.state, 0);
        EXPECT_EQ(p.money, money);
        EXPECT_EQ(p.owned_attack_count, count);
        EXPECT_EQ(p.owned_attacks, slots);
        EXPECT_EQ(p.shop_attack_count, 1);
    }
}

// 斬撃 and 突き, bought for 120 and 80, both sell for 30, so the money goes 10 + 30 = 40. The sold
// slot stays as a gap drawn as dashes until the middle button packs the list, which leaves the
// count unchanged.
TEST_F(Shops, SellingPaysThirtyAndLeavesAGapUntilTheMiddleClick) {
    Own({0, 1, 2});
    Player().money = 10;
    Open(std::make_unique<SELLATTACK>());
    EXPECT_EQ(TextAt(244, JobRow(0)), " 30");

    Trade(100, JobRow(1) + 5);  // 突き, bought for 80

    PlayerData& p = Player();
    EXPECT_EQ(p.money, 40);
    EXPECT_EQ(Warehouse(), "斬撃,-,強打");
    EXPECT_EQ(p.owned_attack_count, 2);
    EXPECT_EQ(TextAt(20, JobRow(1)), "―――――――――――");
    EXPECT_EQ(TextAt(548, 321), "：リストの並びを整理する");

    Click(300, 200, kit::kMouseMiddle);
    EXPECT_EQ(Warehouse(), "斬撃,強打");
    EXPECT_EQ(p.owned_attack_count, 2);
    EXPECT_EQ(TextAt(77, JobRow(1)), "強打");
}

// A right click on the question plays cancel and sets state and pending entry back, yet the screen
// stays open. Only the next right click, made with state 0, closes the screen under the fixture's
// frame rule.
TEST_F(Shops, RightClickOnTheQuestionClosesOnlyTheQuestion) {
    Own({0});
    Open(std::make_unique<SELLATTACK>());
    Trade(100, JobRow(0) + 5, kit::kMouseRight);
    EXPECT_EQ(menu_.state, 0);
    EXPECT_EQ(menu_.pending_entry, nullptr);
    EXPECT_FALSE(closed_);
    EXPECT_EQ(Plays("cancel"), 1);
    EXPECT_EQ(Player().owned_attack_count, 1);
    EXPECT_EQ(Player().money, 0);

    Click(100, JobRow(0) + 5, kit::kMouseRight);
    EXPECT_TRUE(closed_);
}

TEST_F(Shops, QuestionNamesTheChosenEntry) {
    ShopJobs({3});
    Player().money = 300;
    Open(std::make_unique<BUYJOB>());
    Click(100, JobRow(0) + 5);
    EXPECT_EQ(TextAt(250, 180), "選択項目：弓兵");
    EXPECT_EQ(TextAt(250, 230), "左クリック：購入");
    EXPECT_EQ(TextAt(250, 260), "右クリック：キャンセル");
    EXPECT_NE(FindText("購入しますか？"), nullptr);
}

// Members of 強打 (level 3, weight 5): slot 0 fits, slot 1's job carries only 4, and slot 3's job
// allows level 2. Slots 2 and 4 are empty. Only リオ is blue, and the rest are grey.
TEST_F(Shops, PartyTableGreysMembersWhoCannotUseTheHoveredAttack) {
    MakePerson(0, "リオ");
    MakePerson(1, "ミナ");
    MakeJob(1, "剣士", 10, 3);
    MakeJob(2, "見習い", 4, 3);
    MakeJob(4, "農夫", 10, 2);
    MakeMember(0, 0, 1, {-1, -1, -1});  // can use 強打 (level 3, weight 5)
    MakeMember(1, 1, 2, {-1, -1, -1});  // weight limit 4
    MakeMember(3, 1, 4, {-1, -1, -1});  // level limit 2
    ShopAttacks({2});
    Open(std::make_unique<BUYATTACK>());
    Hover(100, ViewRow(0) + 5);
    struct Case {
        int x, y;
        const char* name;
        kit::Color color;
    };
    // Column x 165 + 300 (i / 3), row y 390 + 56 (i mod 3); no pictures in this content.
    const Case cases[] = {
        {165, 390, "リオ", kBlue}, {165, 446, "ミナ", kGrey}, {165, 502, "―――", kGrey},
        {465, 390, "ミナ", kGrey}, {465, 446, "―――", kGrey},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextAt(c.x, c.y), c.name) << c.x << "," << c.y;
        EXPECT_EQ(ColorAt(c.x, c.y), c.color) << c.x << "," << c.y;
    }
    // The "/" follows the name by 80 pixels (165 + 80): white for the member who can use the
    // attack, grey for the one who cannot.
    EXPECT_EQ(ColorAt(245, 390), kWhite);  // "/" of a member who can
    EXPECT_EQ(ColorAt(245, 446), kGrey);
}

}  // namespace
