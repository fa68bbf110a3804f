// Runs a test as an installed game: the file roots of this run are set for the test's
// lifetime and set back to portable afterwards.
#pragma once

#include <utility>

#include "kit/file_roots.h"

class InstalledRoots {
public:
    explicit InstalledRoots(kit::FileRoots roots) { kit::SetFileRoots(std::move(roots)); }
    ~InstalledRoots() { kit::SetFileRoots({}); }
    InstalledRoots(const InstalledRoots&) = delete;
    InstalledRoots& operator=(const InstalledRoots&) = delete;
};
