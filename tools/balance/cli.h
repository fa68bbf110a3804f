// The command line of the balance simulator.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// balance [--help] [--game DIR] [--stages LIST] [--seeds N] [--difficulty 0|1|both]
//         [--max-frames F] [--csv]
// Returns the exit status: 0 done (whatever the figures say), 1 the game folder cannot be
// used, 2 a usage error.
int RunBalance(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
