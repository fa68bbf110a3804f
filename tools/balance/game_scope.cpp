#include "balance/game_scope.h"

#include <memory>

#include "kit/kit.h"
#include "screens/scene/run_state.h"

GameScope::GameScope(const std::filesystem::path& root)
    : previous_(std::filesystem::current_path()) {
    auto backend = std::make_unique<kit::HeadlessBackend>();
    backend_ = backend.get();
    kit::Install(std::move(backend));
    std::filesystem::current_path(root);
}

GameScope::~GameScope() {
    // The database and player data hold pictures of this backend: let go of them first.
    ResetRunState();
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    kit::Install(nullptr);
}
