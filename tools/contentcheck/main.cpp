// contentcheck [--help] [RUNTIME_DIR]: checks the content tree the game reads. It runs on
// the SDL kit without a window, so the texts are measured in the game's real fonts.
#include <cstdlib>
#include <iostream>

#include "checker.h"
#include "kit/sdl/sdl_backend.h"

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // the check plays nothing
    return RunContentCheck(
        std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
        [] { return std::make_unique<kit::SdlBackend>(kit::SdlBackend::Mode::Offscreen); });
}
