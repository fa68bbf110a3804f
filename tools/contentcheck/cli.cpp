// The command line of the content checker.
#include <filesystem>
#include <memory>

#include "checker.h"
#include "kit/backend.h"
#include "kit/headless_backend.h"
#include "kit/kit.h"

namespace {

constexpr const char* kUsage =
    "usage: contentcheck [--help] [RUNTIME_DIR]\n"
    "Checks the game's content tree (default build/game) the way the game reads it and\n"
    "prints each finding as path:row:column (tables) or path:line (scripts and texts).\n"
    "Exit status: 0 no errors, 1 errors found, 2 usage error or no kit to check with.\n";

// Starts the kit backend in the runtime folder and restores the working directory and the
// previous state when the check is done.
class CheckScope {
  public:
    // The backend is installed before the directory changes, and Init runs afterwards so the
    // backend starts inside the runtime folder.
    CheckScope(const std::filesystem::path& root, std::unique_ptr<kit::Backend> backend)
        : previous_(std::filesystem::current_path()) {
        kit::Install(std::move(backend));
        std::filesystem::current_path(root);
        started_ = kit::Init("contentcheck") == 0;
    }
    // Shutdown runs only if Init succeeded. The directory is restored with an error code so the
    // destructor cannot throw, and then the backend is uninstalled.
    ~CheckScope() {
        if (started_) kit::Shutdown();
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
        kit::Install(nullptr);
    }
    CheckScope(const CheckScope&) = delete;
    CheckScope& operator=(const CheckScope&) = delete;

    bool Started() const { return started_; }

  private:
    std::filesystem::path previous_;
    bool started_ = false;
};

}  // namespace

int RunContentCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const BackendFactory& make_backend) {
    std::string root = "build/game";
    int positional = 0;
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            out << kUsage;
            return 0;
        }
        // Any argument starting with "-" other than help is rejected. A second positional argument
        // is also rejected: "a b" fails on "b".
        if (arg.starts_with("-") || ++positional > 1) {
            err << "contentcheck: unexpected argument '" << arg << "'\n" << kUsage;
            return 2;
        }
        root = arg;
    }
    std::error_code ec;
    // Checked before any backend starts, so a wrong folder costs nothing.
    if (!std::filesystem::is_directory(std::filesystem::path(root) / "data", ec)) {
        err << "contentcheck: " << root << " holds no data folder\n" << kUsage;
        return 2;
    }
    std::vector<Finding> findings;
    {
        // The inner block shuts the kit down and restores the starting directory before the
        // findings are printed.
        CheckScope scope(root,
                         make_backend ? make_backend() : std::make_unique<kit::HeadlessBackend>());
        if (!scope.Started()) {
            err << "contentcheck: the kit does not start: " << kit::LastError() << '\n';
            // The scope's destructor still runs on this early return.
            return 2;
        }
        findings = CheckContent();
    }
    for (const Finding& finding : findings) out << FormatFinding(finding, root) << '\n';
    // Warnings alone still give exit status 0.
    return HasErrors(findings) ? 1 : 0;
}
