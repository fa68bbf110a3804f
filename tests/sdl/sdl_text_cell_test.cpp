// Text through the real renderer: the screens lay their texts out in cells, a font of size N
// drawing a line in the N rows from the y it is given, as wide as TextWidth says.
#include <gtest/gtest.h>

#include <algorithm>

#include "kit/kit.h"
#include "kit/sdl/sdl_backend.h"
#include "kit/sjis.h"

namespace {

constexpr const char* kFace = "UD デジタル 教科書体 NK-B";
// Kana with dakuten and small kana, kanji, the brackets and stops of the story texts.
constexpr const char* kLine = "「正義は勝つ！」ぎゅっと、ニューゲーム。ゲーム終了";

struct Ink {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;  // inclusive
    bool Any() const { return right >= 0; }
};

class SdlText : public ::testing::Test {
  protected:
    void SetUp() override {
        auto b = std::make_unique<kit::SdlBackend>(kit::SdlBackend::Mode::Offscreen);
        backend_ = b.get();
        kit::Install(std::move(b));
        ASSERT_EQ(kit::Init("test"), 0) << kit::LastError();
    }
    void TearDown() override {
        kit::Shutdown();
        kit::Install(nullptr);
    }
    // Every pixel of the box (x1, y1)-(x2, y2) that is not black.
    Ink InkIn(int x1, int y1, int x2, int y2) {
        Ink ink;
        for (int y = std::max(y1, 0); y < std::min(y2, kit::kScreenHeight); ++y)
            for (int x = std::max(x1, 0); x < std::min(x2, kit::kScreenWidth); ++x)
                if (backend_->PixelAt(x, y) != 0x000000u) {
                    ink.left = std::min(ink.left, x);
                    ink.right = std::max(ink.right, x);
                    ink.top = std::min(ink.top, y);
                    ink.bottom = std::max(ink.bottom, y);
                }
        return ink;
    }

    kit::SdlBackend* backend_ = nullptr;
};

TEST_F(SdlText, KanaAndKanjiLieInTheirCellForEveryFontSize) {
    // The game's four fonts, and two sizes between them.
    for (int size : {12, 16, 20, 28, 14, 24}) {
        SCOPED_TRACE(size);
        const kit::Handle font = kit::CreateFont(SJ(kFace), size, 5);
        ASSERT_NE(font, kit::kNoHandle) << "no Japanese font found through fontconfig";
        const std::string& line = SJ(kLine);
        const int x = 10, y = 100, width = kit::TextWidth(line, font);
        ASSERT_LT(x + width, kit::kScreenWidth);

        // The text itself, on its default black edge.
        kit::ClearScreen();
        kit::DrawText(x, y, line, 0xFFFFFF, font);
        const Ink text = InkIn(0, y - 2 * size, kit::kScreenWidth, y + 3 * size);
        ASSERT_TRUE(text.Any());
        EXPECT_GE(text.top, y);
        EXPECT_LT(text.bottom, y + size);
        // Drawn at the font's size, not shrunk far inside the cell.
        EXPECT_LE(text.bottom - text.top + 1, size);
        EXPECT_GE(text.bottom - text.top + 1, size * 3 / 4);
        // TextWidth measures what is drawn.
        EXPECT_GE(text.left, x);
        EXPECT_LT(text.right, x + width);
        EXPECT_GE(text.right, x + width - size / 4);

        // The edge rings the text: one pixel wide (two from size 24), and the antialiasing
        // of its outer side.
        kit::ClearScreen();
        kit::DrawText(x, y, line, 0xFFFFFF, font, 0xFF0000);
        const Ink edged = InkIn(0, y - 2 * size, kit::kScreenWidth, y + 3 * size);
        const int edge = size >= 24 ? 2 : 1;
        for (int outside : {text.top - edged.top, edged.bottom - text.bottom,
                            text.left - edged.left, edged.right - text.right}) {
            EXPECT_GE(outside, edge);
            EXPECT_LE(outside, edge + 1);
        }

        // A second line starts one cell lower.
        kit::ClearScreen();
        kit::DrawText(x, y, SJ("一行目\n") + line, 0xFFFFFF, font);
        const Ink second = InkIn(0, y + size, kit::kScreenWidth, y + 3 * size);
        EXPECT_EQ(second.top, text.top + size);
        EXPECT_EQ(second.bottom, text.bottom + size);
        kit::DeleteFont(font);
    }
}

}  // namespace
