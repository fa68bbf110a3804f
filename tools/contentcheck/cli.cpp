// The command line of the content checker.
#include <filesystem>
#include <memory>

#include "checker.h"
#include "kit/headless_backend.h"
#include "kit/kit.h"

namespace {

constexpr const char* kUsage =
    "usage: contentcheck [--help] [RUNTIME_DIR]\n"
    "Checks the game's content tree (default build/game) the way the game reads it and\n"
    "prints each finding as path:row:column: message.\n"
    "Exit status: 0 no errors, 1 errors found, 2 usage error.\n";

// Restores the working directory and the kit backend when the check is done.
class CheckScope {
  public:
    explicit CheckScope(const std::filesystem::path& root)
        : previous_(std::filesystem::current_path()) {
        kit::Install(std::make_unique<kit::HeadlessBackend>());
        std::filesystem::current_path(root);
    }
    ~CheckScope() {
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
        kit::Install(nullptr);
    }
    CheckScope(const CheckScope&) = delete;
    CheckScope& operator=(const CheckScope&) = delete;

  private:
    std::filesystem::path previous_;
};

}  // namespace

int RunContentCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string root = "build/game";
    int positional = 0;
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            out << kUsage;
            return 0;
        }
        if (arg.starts_with("-") || ++positional > 1) {
            err << "contentcheck: unexpected argument '" << arg << "'\n" << kUsage;
            return 2;
        }
        root = arg;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(std::filesystem::path(root) / "data", ec)) {
        err << "contentcheck: " << root << " holds no data folder\n" << kUsage;
        return 2;
    }
    std::vector<Finding> findings;
    {
        CheckScope scope(root);
        findings = CheckContent();
    }
    for (const Finding& finding : findings) out << FormatFinding(finding, root) << '\n';
    return HasErrors(findings) ? 1 : 0;
}
