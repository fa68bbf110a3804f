// The SDL backend in its offscreen mode: real pixels, real fonts, no display.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/app.h"
#include "common/temp_dir.h"
#include "kit/image_header.h"
#include "kit/kit.h"
#include "kit/sdl/sdl_backend.h"
#include "kit/sjis.h"
#include "rules/scenario/global_state.h"

// Each test gets a freshly initialised offscreen backend, and TearDown shuts it down before
// uninstalling it. The raw pointer kept in backend_ is only for reading pixels back with PixelAt.
class SdlOffscreen : public ::testing::Test {
protected:
    void SetUp() override {
        auto b = std::make_unique<kit::SdlBackend>(kit::SdlBackend::Mode::Offscreen);
        // The pointer has to be taken before the move, because the unique_ptr is empty once
        // kit::Install owns the backend.
        backend_ = b.get();
        kit::Install(std::move(b));
        ASSERT_EQ(kit::Init("test"), 0) << kit::LastError();
    }
    void TearDown() override {
        kit::Shutdown();
        kit::Install(nullptr);
    }
    kit::SdlBackend* backend_ = nullptr;
};

TEST_F(SdlOffscreen, ShapesLandOnTheirPixels) {
    kit::ClearScreen();
    // The box covers (10, 10) up to but not including (20, 20): (15, 15) is red, while the far
    // corner (20, 20) stays black.
    kit::DrawBox(10, 10, 20, 20, 0xFF0000, true);
    // The point (105, 105) lies inside this right triangle because 5 + 5 < 40.
    kit::DrawTriangle(100, 100, 140, 100, 100, 140, 0x00FF00, true);
    kit::DrawCircle(300, 300, 20, 0x0000FF, true);
    // A 5-pixel-wide line on y = 50 also covers y = 51, where the check below samples it at x =
    // 450.
    kit::DrawLine(400, 50, 500, 50, 0xFFFFFF, 5);
    EXPECT_EQ(backend_->PixelAt(15, 15), 0xFF0000u);
    EXPECT_EQ(backend_->PixelAt(20, 20), 0x000000u);  // the bottom-right corner is outside
    EXPECT_EQ(backend_->PixelAt(105, 105), 0x00FF00u);
    EXPECT_EQ(backend_->PixelAt(300, 300), 0x0000FFu);
    EXPECT_EQ(backend_->PixelAt(450, 51), 0xFFFFFFu);
}

TEST_F(SdlOffscreen, HalfTransparentBoxBlends) {
    kit::ClearScreen();
    kit::DrawBox(0, 0, 50, 50, 0xFFFFFF, true);
    // Black at alpha 128 over white leaves about 255 × (1 − 128/255) = 127 in each channel. The
    // check reads the low (blue) byte, with 2 of slack for rounding.
    kit::DrawBox(0, 0, 50, 50, 0x000000, true, 128);
    const kit::Color c = backend_->PixelAt(25, 25);
    EXPECT_NEAR(static_cast<int>(c & 0xFF), 127, 2);
}

TEST_F(SdlOffscreen, JapaneseTextRendersWithTheFallbackFace) {
    // The assertion only needs some Japanese face resolved through fontconfig, so this test does
    // not depend on the requested face being installed.
    kit::Handle font = kit::CreateFont(SJ("UD デジタル 教科書体 NK-B"), 20, 5);
    ASSERT_NE(font, kit::kNoHandle) << "no Japanese font found through fontconfig";
    EXPECT_GT(kit::TextWidth(SJ("ヴァルネスタ"), font), 80);
    EXPECT_GT(kit::TextWidth(SJ("ヴァルネスタ"), font), kit::TextWidth(SJ("ヴァル"), font));
    kit::ClearScreen();
    kit::DrawText(10, 10, SJ("戦闘開始"), 0xFFFFFF, font);
    int lit = 0;  // pixels at least half white (antialiased strokes rarely cover one fully)
    // The scan covers 80 × 22 pixels from the draw origin, which is room for four glyphs at size
    // 20.
    for (int y = 10; y < 32; ++y)
        for (int x = 10; x < 90; ++x)
            if ((backend_->PixelAt(x, y) & 0xFF) >= 0x80) ++lit;
    EXPECT_GT(lit, 100);
}

TEST_F(SdlOffscreen, ScreenshotIsAnEightHundredBySixHundredPng) {
    TempDir dir;
    kit::DrawBox(0, 0, 800, 600, 0x336699, true);
    ASSERT_TRUE(kit::SaveScreenPng("shot.png"));
    // The size is read from the saved file's image header, not from the drawn box.
    auto size = kit::ReadImageSize(ReadBytes("shot.png"));
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, 800);
    EXPECT_EQ(size->height, 600);
}

TEST_F(SdlOffscreen, PicturesLoadCutAndDraw) {
    TempDir dir;
    // A 60 × 20 sheet cut into 3 columns and 1 row of 20 × 20 cells yields exactly 3 frames.
    WriteFile("sheet.png", kit::EncodeSolidPng(60, 20, 0xFFFF00));
    std::vector<kit::Handle> frames;
    ASSERT_TRUE(kit::LoadPictureFrames("sheet.png", 3, 1, 20, 20, frames));
    ASSERT_EQ(frames.size(), 3u);
    int w = 0, h = 0;
    ASSERT_TRUE(kit::PictureSize(frames[2], w, h));
    EXPECT_EQ(w, 20);
    kit::ClearScreen();
    kit::DrawPicture(200, 200, frames[1]);
    EXPECT_EQ(backend_->PixelAt(210, 210), 0xFFFF00u);
    // The 20 × 20 frame spans 390..409 around the centre, so (405, 400) is in the revealed right
    // half and (395, 395) is in the hidden upper left.
    kit::DrawCircleGauge(400, 400, 50, frames[0]);  // half revealed: right half only
    EXPECT_EQ(backend_->PixelAt(405, 400), 0xFFFF00u);
    EXPECT_EQ(backend_->PixelAt(395, 395), 0x000000u);
    // A missing file gives kNoHandle rather than a failure.
    EXPECT_EQ(kit::LoadPicture("missing.png"), kit::kNoHandle);
}

TEST_F(SdlOffscreen, BeamIsBrightestOnItsAxis) {
    kit::ClearScreen();
    kit::DrawBeam(400, 300, 100, 10, 0xFF0000, 0.0);
    // Shifting right by 16 reads the red byte, which is dimmer at 8 pixels off the axis and gone
    // at 20.
    const int centre = static_cast<int>(backend_->PixelAt(400, 300) >> 16);
    const int edge = static_cast<int>(backend_->PixelAt(400, 308) >> 16);
    EXPECT_GT(centre, 200);
    EXPECT_LT(edge, centre);
    EXPECT_EQ(backend_->PixelAt(400, 320), 0x000000u);
}

// Without a window the fullscreen wish is only remembered, and F11 in the replayed input
// turns it over as it would turn the window.
TEST_F(SdlOffscreen, FullscreenIsRememberedAndToggled) {
    // Init leaves the fullscreen flag off.
    EXPECT_FALSE(kit::Fullscreen());
    kit::SetFullscreen(true);
    EXPECT_TRUE(kit::Fullscreen());
    kit::FrameInput f11;
    f11.toggle_fullscreen = true;
    // ProcessMessages consumes the queued frame, keeps running (returns true) and flips the flag.
    backend_->Queue(f11);
    EXPECT_TRUE(kit::ProcessMessages());
    EXPECT_FALSE(kit::Fullscreen());
}
