// balance: plays stages automatically from seeds and reports win rates (see cli.h).
#include <iostream>

#include "balance/cli.h"

int main(int argc, char** argv) {
    return RunBalance(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
