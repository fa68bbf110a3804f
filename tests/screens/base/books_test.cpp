// The encyclopedias: lists of the jobs and attacks met, as they were when the screen
// opened, scrolled by the wheel within the list.
#include "screens/base/books.h"

#include <gtest/gtest.h>

#include "sub_screen_fixture.h"

namespace {

// Top edge of list row i: rows start at y 17 and lie 28 pixels apart, so Row(11) = 325. Text is
// sampled 3 pixels and the pointer placed 5 pixels below that edge.
int Row(int i) { return 17 + 28 * i; }

class Books : public SubScreenTest {};

// Thirteen attacks fill twelve rows with one left over, so the expected scroll is only 0 or 1. The
// cases run in order without reopening, so their steps add up: +1 gives 1, and +5 more still gives
// 1. Then -1 gives 0, and -4 more still gives 0.
TEST_F(Books, ThirteenAttacksScrollOverZeroAndOneOnly) {
    for (int n = 0; n < 13; ++n) {
        const std::string name = "技" + std::to_string(n);
        // The weapon kind n % 6 varies the kinds; only the names are checked here.
        Player().seen_attacks[size_t(n)] = &MakeAttack(n, name.c_str(), n % 6, 1, 1);
    }
    Open(std::make_unique<BOOKATTACK>());
    struct Case {
        int steps;  // wheel steps toward the player (down the list)
        int scroll;
        const char* first;
        const char* last;
    };
    const Case cases[] = {{0, 0, "技0", "技11"},
                          {1, 1, "技1", "技12"},
                          {5, 1, "技1", "技12"},
                          {-1, 0, "技0", "技11"},
                          {-4, 0, "技0", "技11"}};
    Hover(100, Row(0) + 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        Wheel(c.steps);
        EXPECT_EQ(menu_.scroll, c.scroll);
        EXPECT_EQ(TextAt(77, Row(0) + 3), c.first);
        EXPECT_EQ(TextAt(77, Row(11) + 3), c.last);
        // The pointer stays on row 0 through every case, so whichever attack is first is the
        // hovered one drawn in green.
        EXPECT_EQ(ColorAt(77, Row(0) + 3), 0x00FF99u);
    }
}

// Job 4 is marked only after Open, and it still does not appear. The list holds 僧侶 alone, row 1
// stays undrawn, and the right side shows the hovered job's weight 12.
TEST_F(Books, ListIsTakenFromTheMarksAtCreation) {
    MakeJob(4, "弓兵", 10);
    MakeJob(9, "僧侶", 12);
    Player().seen_jobs[9] = Db().Job(9);
    Open(std::make_unique<BOOKJOB>());
    Player().seen_jobs[4] = Db().Job(4);  // met after the screen opened
    Hover(100, Row(0) + 5);
    EXPECT_EQ(TextAt(77, Row(0) + 3), "僧侶");
    EXPECT_EQ(TextAt(77, Row(1) + 3), "(none)");
    EXPECT_EQ(TextAt(450, 232), "装備重量：12");
    EXPECT_EQ(TextAt(340, 30), "◇基本情報");
}

// The unary + turns each captureless lambda into a function pointer of the same type, so both fit
// in one initializer list. With nothing met, the wheel leaves the scroll at 0, no text at all is
// drawn, and a click on the first row opens no question.
TEST_F(Books, NothingMetShowsAnEmptyListAndNothingOnTheRight) {
    for (auto make : {+[]() -> std::unique_ptr<EDIT> { return std::make_unique<BOOKJOB>(); },
                      +[]() -> std::unique_ptr<EDIT> { return std::make_unique<BOOKATTACK>(); }}) {
        Open(make());
        Hover(100, Row(0) + 5);
        Wheel(3);
        EXPECT_EQ(menu_.scroll, 0);
        EXPECT_TRUE(Of(Kind::Text).empty());
        Click(100, Row(0) + 5);
        EXPECT_EQ(menu_.state, 0);
    }
}

}  // namespace
