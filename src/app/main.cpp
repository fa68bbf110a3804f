// The game's executable: the SDL2 platform under the game's own entry point.
#include <cstdio>
#include <memory>

#include "app/app.h"
#include "kit/file_roots.h"
#include "kit/kit.h"
#include "kit/sdl/sdl_backend.h"

int main() {
    kit::UseRootsOfThisProgram("valnesta");
    kit::Install(std::make_unique<kit::SdlBackend>(kit::SdlBackend::Mode::Window));
    const int result = RunGame();
    if (result != 0 && !kit::LastError().empty())
        std::fprintf(stderr, "valnesta: %s\n", kit::LastError().c_str());
    return result;
}
