// contentcheck [--help] [RUNTIME_DIR]: checks the content tree the game reads.
#include <iostream>

#include "checker.h"

int main(int argc, char** argv) {
    return RunContentCheck(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
