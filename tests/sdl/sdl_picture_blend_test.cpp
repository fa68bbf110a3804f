// Pictures through the software renderer: opaque pictures drawn whole or half-transparent,
// stretched ones kept at their drawn size, and nothing left behind by a deleted picture.
#include <gtest/gtest.h>

#include "common/temp_dir.h"
#include "kit/image_header.h"
#include "kit/kit.h"
#include "kit/sdl/sdl_backend.h"

namespace {

// Every test starts with an 8 × 8 solid blue picture in picture_, and Stretched repaints the red
// ground before each stretched draw, so each call reads one fresh pixel.
class SdlPictures : public ::testing::Test {
  protected:
    void SetUp() override {
        auto b = std::make_unique<kit::SdlBackend>(kit::SdlBackend::Mode::Offscreen);
        // Taken before the move, since kit::Install empties the unique_ptr.
        backend_ = b.get();
        kit::Install(std::move(b));
        ASSERT_EQ(kit::Init("test"), 0) << kit::LastError();
        // dir_ is a member, so it is constructed before SetUp writes the file.
        WriteFile("blue.png", kit::EncodeSolidPng(8, 8, 0x0000FF));
        picture_ = kit::LoadPicture("blue.png");
        ASSERT_NE(picture_, kit::kNoHandle);
    }
    void TearDown() override {
        kit::Shutdown();
        kit::Install(nullptr);
    }
    // The picture over a red ground, stretched to 40 x 40 at (100, 100).
    kit::Color Stretched(int alpha) {
        kit::ClearScreen();
        kit::DrawBox(0, 0, 300, 300, 0xFF0000, true);
        // The 8 × 8 picture is scaled to cover 100..139 in both axes, and (120, 120) lies inside
        // that area.
        kit::DrawPictureStretched(100, 100, 140, 140, picture_, alpha);
        return backend_->PixelAt(120, 120);
    }

    TempDir dir_;
    kit::SdlBackend* backend_ = nullptr;
    kit::Handle picture_ = kit::kNoHandle;
};

TEST_F(SdlPictures, OpaquePictureCoversOrBlendsWholeAndStretched) {
    kit::ClearScreen();
    kit::DrawBox(0, 0, 300, 300, 0xFF0000, true);
    kit::DrawPicture(10, 10, picture_);
    // Blue at alpha 128 over red leaves red near 255 − 128 = 127 and blue near 128.
    kit::DrawPicture(30, 10, picture_, 128);
    EXPECT_EQ(backend_->PixelAt(12, 12), 0x0000FFu);
    const kit::Color half = backend_->PixelAt(32, 12);
    EXPECT_NEAR(static_cast<int>(half >> 16), 127, 2);
    EXPECT_NEAR(static_cast<int>(half & 0xFF), 128, 2);

    for (int pass = 0; pass < 2; ++pass) {  // the second pass draws the kept copy
        EXPECT_EQ(Stretched(255), 0x0000FFu) << pass;
        EXPECT_EQ(backend_->PixelAt(139, 139), 0x0000FFu) << pass;
        // (140, 140) is the first pixel past the stretched area, so it shows the red ground.
        EXPECT_EQ(backend_->PixelAt(140, 140), 0xFF0000u) << pass;
        // The kept copy must still take the alpha of each draw.
        const kit::Color c = Stretched(128);
        EXPECT_NEAR(static_cast<int>(c >> 16), 127, 2) << pass;
        EXPECT_NEAR(static_cast<int>(c & 0xFF), 128, 2) << pass;
    }
}

TEST_F(SdlPictures, DeletedPictureLeavesNoStretchedCopyBehind) {
    EXPECT_EQ(Stretched(255), 0x0000FFu);
    // After deletion, drawing the old handle leaves only the red ground.
    kit::DeletePicture(picture_);
    EXPECT_EQ(Stretched(255), 0xFF0000u);
}

TEST_F(SdlPictures, CircleGaugeRevealsClockwiseFromTheTop) {
    // Centred on (100, 100), the 40 × 40 disc spans 80..119.
    WriteFile("disc.png", kit::EncodeSolidPng(40, 40, 0x00FF00));
    const kit::Handle disc = kit::LoadPicture("disc.png");
    struct Case {
        double percent;
        bool upper_right, lower_right, lower_left, upper_left;
    };
    // The sweep runs clockwise from the top. 25% reaches 90°, past the 45° sample only; 55%
    // reaches 198°, past 135°; 80% reaches 288°, past 225° but not 315°.
    for (const Case& c : {Case{25, true, false, false, false}, Case{55, true, true, false, false},
                          Case{80, true, true, true, false}, Case{100, true, true, true, true}}) {
        kit::ClearScreen();
        kit::DrawCircleGauge(100, 100, c.percent, disc);
        auto lit = [&](int x, int y) { return backend_->PixelAt(x, y) == 0x00FF00u; };
        EXPECT_EQ(lit(110, 90), c.upper_right) << c.percent;
        EXPECT_EQ(lit(110, 110), c.lower_right) << c.percent;
        EXPECT_EQ(lit(90, 110), c.lower_left) << c.percent;
        EXPECT_EQ(lit(90, 90), c.upper_left) << c.percent;
        // x = 121 lies past the picture's right edge at 119.
        EXPECT_FALSE(lit(121, 100)) << "nothing outside the picture";
    }
    kit::ClearScreen();
    kit::DrawCircleGauge(100, 100, 100, disc);
    EXPECT_TRUE(backend_->PixelAt(80, 80) == 0x00FF00u && backend_->PixelAt(119, 119) == 0x00FF00u);
}

}  // namespace
