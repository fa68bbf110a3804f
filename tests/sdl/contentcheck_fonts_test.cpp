// The content checker on the SDL kit without a window, as the contentcheck program runs
// it: texts are measured in the game's real face.
#include <gtest/gtest.h>

#include <sstream>

#include "checker.h"
#include "kit/sdl/sdl_backend.h"
#include "kit/sjis.h"
#include "common/temp_dir.h"

TEST(ContentCheckFonts, MeasuresAdviceInTheRealFace) {
    TempDir dir;
    // 16 full-width characters end well inside the defeat window (x 600); 22 do not.
    WriteFile("data/exp/tp/tp_0.txt",
              kit::ToSjis("背後を突けば防御の構えは崩れる。\r\n"
                          "向きを変えるのにもＡＰがかかることを忘れずに。\r\n"));
    std::ostringstream out, err;
    const int status = RunContentCheck({dir.Path().string()}, out, err, [] {
        return std::make_unique<kit::SdlBackend>(kit::SdlBackend::Mode::Offscreen);
    });
    EXPECT_EQ(status, 1) << err.str();
    EXPECT_EQ(out.str().find("tp_0.txt:1:"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("tp_0.txt:2: error: \"向きを変える"), std::string::npos) << out.str();
}
