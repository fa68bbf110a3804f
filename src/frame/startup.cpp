/*
 * Prepares the game for its first scene: it shows a loading picture, sets the two sound volumes,
 * reads the settings, and creates the fonts and window tiles. StartupLoad returns -1 if the
 * message pump asks to stop once the loading screen is shown, and 0 otherwise.
 */
#include "frame/startup.h"

#include <string>

#include "frame/assets.h"
#include "frame/global_state.h"
#include "frame/settings.h"
#include "kit/kit.h"
#include "kit/sjis.h"

namespace {

GameFont MakeFont(int size) {
    return {kit::CreateFont(SJ(kFontFace), size, 5), size};
}

void LoadWindowTiles() {
    GameAssets& a = Assets();
    // File indices run from -1 to 3 and are shifted by one into the 5x5 array. For example,
    // window_-1_2.png goes to window[0][3].
    for (int r = -1; r <= 3; ++r)
        for (int c = -1; c <= 3; ++c)
            a.window[static_cast<size_t>(r + 1)][static_cast<size_t>(c + 1)].Set(
                "data/graph/wn/window_" + std::to_string(r) + "_" + std::to_string(c) + ".png",
                1, 1, true);
}

}  // namespace

int StartupLoad() {
    GameAssets& a = Assets();
    kit::RegisterFontFile(kFontFile);
    a.main = MakeFont(20);

    kit::Handle loading = kit::LoadPicture("data/graph/sn/load.jpg");
    kit::DrawPicture(0, 0, loading);
    kit::DrawText(5, 595 - a.main.size, "Now Loading...", 0xFFFFFF, a.main.handle);
    kit::Present();
    // On an early stop only the loading picture is freed; the main font created before it stays.
    if (!kit::ProcessMessages()) {
        kit::DeletePicture(loading);
        return -1;
    }

    SoundManager& sound = Global().sound;
    sound.SetVolume(80, 0);
    sound.SetVolume(100, 1);
    ReadSettings();

    a.small = MakeFont(12);
    a.medium = MakeFont(16);
    a.large = MakeFont(28);
    LoadWindowTiles();

    kit::DeletePicture(loading);
    SamplePosition(Global().mouse, static_cast<int>(SceneId::None));
    return 0;
}
