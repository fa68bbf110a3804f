// soak: plays every shipped stage by automatic play through the frame loop (see soak.h).
#include <iostream>

#include "soak/soak.h"

int main(int argc, char** argv) {
    return SoakMain(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
