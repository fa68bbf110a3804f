// artgen: draws all of the game's pictures.
//   artgen <content-dir> <out-dir>                 writes <out-dir>/data/graph/...
//   artgen --contact-sheet <out-dir> <file.png>    one page showing every picture
//   artgen --icons <out-dir>                       the game's icon in every theme size
// With ARTGEN_TIMING set in the environment, each drawing task reports its duration.
#include <cstdio>
#include <exception>
#include <string>

#include "lettering.h"
#include "studio.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: artgen <content-dir> <out-dir>\n"
                 "       artgen --contact-sheet <out-dir> <file.png>\n"
                 "       artgen --icons <out-dir>\n");
    return 2;
}

int Run(int argc, char** argv) {
    try {
        if (argc == 4 && std::string(argv[1]) == "--contact-sheet") {
            const art::Lettering letters;
            const int shown = art::WriteContactSheet(argv[2], argv[3], letters);
            std::printf("artgen: contact sheet with %d pictures: %s\n", shown, argv[3]);
            return 0;
        }
        if (argc == 3 && std::string(argv[1]) == "--icons") {
            art::WriteAppIcons(argv[2], "valnesta");
            return 0;
        }
        if (argc != 3 || std::string(argv[1]).rfind("-", 0) == 0) return Usage();
        return art::Generate(argv[1], argv[2], 0) == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int result = Run(argc, argv);
    art::Lettering::ReleaseCaches();
    return result;
}
