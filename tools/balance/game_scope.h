// A stage tool's run of the game: the game folder as working folder and the headless kit
// installed for the scope's life; both put back, and the run's objects let go of, at its end.
#pragma once

#include <filesystem>

#include "kit/headless_backend.h"

class GameScope {
public:
    explicit GameScope(const std::filesystem::path& root);
    ~GameScope();
    GameScope(const GameScope&) = delete;
    GameScope& operator=(const GameScope&) = delete;

    kit::HeadlessBackend& Backend() { return *backend_; }

private:
    std::filesystem::path previous_;
    kit::HeadlessBackend* backend_;
};
