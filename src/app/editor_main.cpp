// The stage editor for stage authors: the game's start-up in the SDL2 window, then the
// battle scene without a stage, which is the editor. Closing the window or Escape ends it.
#include <cstdio>
#include <memory>

#include "app/editor_entry.h"
#include "kit/file_roots.h"
#include "kit/kit.h"
#include "kit/sdl/sdl_backend.h"

int main() {
    kit::UseRootsOfThisProgram("valnesta-editor");
    kit::Install(std::make_unique<kit::SdlBackend>(kit::SdlBackend::Mode::Window));
    const int result = RunStageEditor();
    if (result != 0 && !kit::LastError().empty())
        std::fprintf(stderr, "valnesta-editor: %s\n", kit::LastError().c_str());
    return result;
}
