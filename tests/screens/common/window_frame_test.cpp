/*
 * Tests the window frame's 25-tile layout and the confirm dialog against the draw calls logged by
 * a headless run. MakeTiles writes a solid PNG for each cell of a 5 x 5 tile grid indexed -1 to 3
 * and loads it into Assets().window. Border tiles are 8 px thick and body tiles 16 x 16, and every
 * expected position follows from those sizes and the rectangle.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/temp_dir.h"
#include "kit/image_header.h"
#include "kit/sjis.h"
#include "screens/common/assets.h"
#include "screens/common/window_frame.h"
#include "screens/support/headless_run.h"

namespace {

// Writes the 25 tiles: border 8 thick, body tiles 16 x 16, and loads them.
void MakeTiles() {
    // Row and column -1 and 3 are the border ring. Index r, c is stored at window[r + 1][c + 1].
    for (int r = -1; r <= 3; ++r)
        for (int c = -1; c <= 3; ++c) {
            const bool border_r = r == -1 || r == 3, border_c = c == -1 || c == 3;
            const int w = border_c ? 8 : 16, h = border_r ? 8 : 16;
            const std::string path = WindowTilePath(r, c);
            WriteFile(path, kit::EncodeSolidPng(w, h, 0x202040));
            Assets().window[size_t(r + 1)][size_t(c + 1)].Set(path, 1, 1, true);
        }
}

}  // namespace

class WindowFrame : public ::testing::Test {
protected:
    void SetUp() override { MakeTiles(); }
    const std::vector<kit::DrawCall>& Calls() { return game_.Log().Current(); }
    TempDir dir_;
    HeadlessRun game_;
};

// A frame with a width or a height of 64 draws no tile at all.
TEST_F(WindowFrame, TooSmallDrawsNothing) {
    DrawWindowFrame(10, 10, 64, 200);
    DrawWindowFrame(10, 10, 200, 64);
    EXPECT_TRUE(Calls().empty());
}

// The border ring sits 8 px outside the rectangle, at 100 - 8 = 92 and 50 - 8 = 42. The stretched
// body centre runs from 100 + 16 = 116 to 300 - 16 = 284 across and from 66 to 154 down. The
// bottom-right corner starts at the rectangle's far corner, (300, 170).
TEST_F(WindowFrame, TwentyFiveTilesAroundAndOverTheRectangle) {
    DrawWindowFrame(100, 50, 200, 120);
    ASSERT_EQ(Calls().size(), 25u);
    const auto& first = Calls()[0];  // top-left corner of the border ring
    EXPECT_EQ(first.x, 92);
    EXPECT_EQ(first.y, 42);
    const auto& body = Calls()[24];  // stretched centre of the body
    EXPECT_EQ(body.kind, kit::DrawCall::Kind::Stretched);
    EXPECT_EQ(body.x, 116);
    EXPECT_EQ(body.y, 66);
    EXPECT_EQ(body.x2, 284);
    EXPECT_EQ(body.y2, 154);
    const auto& bottom_right = Calls()[7];
    EXPECT_EQ(bottom_right.x, 300);
    EXPECT_EQ(bottom_right.y, 170);
}

// Every one of the 25 tiles, in drawing order, for the frame (100, 50, 200, 120): border
// corners cw x ch = 8 x 8, k = 16 (width of T(-1,0)), s = 16 (height of T(0,-1)), b = 8
// (height of T(3,-1)).
TEST_F(WindowFrame, EveryTileAtItsPlaceInDrawingOrder) {
    struct TileCase {
        int r, c;
        bool stretched;
        int x, y, x2, y2;  // x2, y2 only for a stretched tile
    };
    // Fixed tiles give only their top-left corner. Stretched tiles also give their far corner, for
    // example the top border from x 116 to 284 and y 42 to 50.
    const TileCase tiles[] = {
        // top and bottom border
        {-1, -1, false, 92, 42, 0, 0}, {-1, 0, false, 100, 42, 0, 0},
        {-1, 2, false, 284, 42, 0, 0}, {-1, 3, false, 300, 42, 0, 0},
        {3, -1, false, 92, 170, 0, 0}, {3, 0, false, 100, 170, 0, 0},
        {3, 2, false, 284, 170, 0, 0}, {3, 3, false, 300, 170, 0, 0},
        // side borders
        {0, -1, false, 92, 50, 0, 0}, {0, 3, false, 300, 50, 0, 0},
        {2, -1, false, 92, 154, 0, 0}, {2, 3, false, 300, 154, 0, 0},
        // stretched borders
        {-1, 1, true, 116, 42, 284, 50}, {3, 1, true, 116, 170, 284, 178},
        {1, -1, true, 92, 66, 100, 154}, {1, 3, true, 300, 66, 308, 154},
        // body corners
        {0, 0, false, 100, 50, 0, 0}, {0, 2, false, 284, 50, 0, 0},
        {2, 0, false, 100, 154, 0, 0}, {2, 2, false, 284, 154, 0, 0},
        // stretched body
        {0, 1, true, 116, 50, 284, 66}, {2, 1, true, 116, 154, 284, 170},
        {1, 0, true, 100, 66, 116, 154}, {1, 2, true, 284, 66, 300, 154},
        {1, 1, true, 116, 66, 284, 154},
    };
    DrawWindowFrame(100, 50, 200, 120);
    ASSERT_EQ(Calls().size(), std::size(tiles));
    for (size_t i = 0; i < std::size(tiles); ++i) {
        const TileCase& t = tiles[i];
        const kit::DrawCall& call = Calls()[i];
        SCOPED_TRACE("tile " + std::to_string(t.r) + "," + std::to_string(t.c));
        // Each call must use the handle Assets().Tile(r, c) gives for that cell.
        EXPECT_EQ(call.handle, Assets().Tile(t.r, t.c));
        EXPECT_EQ(call.kind,
                  t.stretched ? kit::DrawCall::Kind::Stretched : kit::DrawCall::Kind::Picture);
        EXPECT_EQ(call.x, t.x);
        EXPECT_EQ(call.y, t.y);
        if (t.stretched) {
            EXPECT_EQ(call.x2, t.x2);
            EXPECT_EQ(call.y2, t.y2);
        }
    }
}

// Fonts of known sizes make the text widths predictable. The dialog draws four texts: the
// question, the item line prefixed with "選択項目：", the confirm line at y 230, and a right-click
// cancel line at y 260 that the dialog adds itself.
TEST_F(WindowFrame, ConfirmDialogLayout) {
    Assets().main = {kit::CreateFont("f", 20, 5), 20};
    Assets().large = {kit::CreateFont("f", 28, 5), 28};
    const std::string item = kit::ToSjis("炎の剣");
    DrawConfirmDialog({.question = &SJ("購入しますか？"),
                       .confirm_line = &SJ("左クリック：購入"),
                       .item = &item});
    std::vector<kit::DrawCall> texts;
    for (const auto& c : Calls())
        if (c.kind == kit::DrawCall::Kind::Text) texts.push_back(c);
    ASSERT_EQ(texts.size(), 4u);
    // 7 full-width characters at 20 px: 140 wide, centred in the 400-wide frame at 200.
    EXPECT_EQ(texts[0].x, 330);
    EXPECT_EQ(texts[0].y, 130);
    EXPECT_EQ(kit::ToUtf8(texts[1].text), "選択項目：炎の剣");
    EXPECT_EQ(texts[1].x, 250);
    EXPECT_EQ(texts[2].y, 230);
    EXPECT_EQ(kit::ToUtf8(texts[3].text), "右クリック：キャンセル");
    EXPECT_EQ(texts[3].y, 260);
}
