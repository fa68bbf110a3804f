// The suspend file's envelope and its write: a file is read back only when it is whole
// (magic, version, length and checksum all agree), and a write that fails at any step,
// or is killed between two steps, leaves the previous file whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/installed_roots.h"
#include "common/temp_dir.h"
#include "data/player/suspend_file.h"
#include "kit/headless_backend.h"
#include "kit/kit.h"

namespace {

std::vector<std::uint8_t> Payload(std::uint8_t fill, size_t size = 300) {
    std::vector<std::uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(fill + i * 7);
    return bytes;
}

std::vector<std::uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

struct Damage {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> apply;
    const char* reason;
};

TEST(SuspendEnvelope, AWholeFileReadsBackAndEveryDamageIsRefusedWithItsReason) {
    const auto payload = Payload(3);
    const auto file = WrapSuspendFile(payload);
    ASSERT_EQ(file.size(), kSuspendHeaderSize + payload.size());
    std::string why;
    ASSERT_EQ(UnwrapSuspendFile(file, &why), payload);

    const Damage kDamages[] = {
        {"empty", [](auto& f) { f.clear(); }, "shorter than its header"},
        {"header only", [](auto& f) { f.resize(kSuspendHeaderSize - 1); }, "shorter than its header"},
        {"magic", [](auto& f) { f[0] = 'X'; }, "not a suspend file"},
        {"version", [](auto& f) { f[8] = static_cast<std::uint8_t>(kSuspendVersion + 1); },
         "written by another version"},
        {"cut short", [](auto& f) { f.pop_back(); }, "cut short"},
        {"cut in half", [](auto& f) { f.resize(f.size() / 2); }, "cut short"},
        {"trailing bytes", [](auto& f) { f.push_back(0); }, "longer than it says"},
        {"flipped payload bit", [](auto& f) { f[kSuspendHeaderSize + 10] ^= 0x10; },
         "checksum does not match"},
        {"flipped checksum", [](auto& f) { f[16] ^= 1; }, "checksum does not match"},
        {"huge length", [](auto& f) { f[15] = 0x7F; }, "cut short"},
    };
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.name);
        auto damaged = file;
        d.apply(damaged);
        why.clear();
        EXPECT_FALSE(UnwrapSuspendFile(damaged, &why));
        EXPECT_EQ(why, d.reason);
    }
}

enum class Step { Folder, Open, Write, Flush, Close, Rename };

SaveFileOps FailingAt(Step step) {
    SaveFileOps ops = RealSaveFileOps();
    switch (step) {
        case Step::Folder: ops.make_folder = [](const std::string&) { return false; }; break;
        case Step::Open: ops.open = [](const std::string&) -> std::FILE* { return nullptr; }; break;
        case Step::Write:
            ops.write = [real = ops.write](std::FILE* f, std::span<const std::uint8_t> bytes) {
                real(f, bytes.first(bytes.size() / 2));
                return false;
            };
            break;
        case Step::Flush: ops.flush = [](std::FILE*) { return false; }; break;
        case Step::Close:
            ops.close = [real = ops.close](std::FILE* f) {
                real(f);
                return false;
            };
            break;
        case Step::Rename: ops.rename = [](const std::string&, const std::string&) { return false; }; break;
    }
    return ops;
}

class SuspendWrite : public ::testing::Test {
  protected:
    SuspendWrite() { kit::Install(std::make_unique<kit::HeadlessBackend>()); }
    TempDir dir_;
};

TEST_F(SuspendWrite, AFailureAtAnyStepKeepsThePreviousFileWhole) {
    const auto first = Payload(1), second = Payload(2, 500);
    ASSERT_TRUE(WriteSuspendFile(first, RealSaveFileOps()));
    ASSERT_EQ(ReadSuspendFile(), first);
    for (Step step : {Step::Folder, Step::Open, Step::Write, Step::Flush, Step::Close, Step::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        EXPECT_FALSE(WriteSuspendFile(second, FailingAt(step)));
        EXPECT_EQ(ReadSuspendFile(), first);
        EXPECT_FALSE(std::filesystem::exists("playdata/suspend.dat.tmp"));
    }
    ASSERT_TRUE(WriteSuspendFile(second, RealSaveFileOps()));
    EXPECT_EQ(ReadSuspendFile(), second);
    RemoveSuspendFile();
    EXPECT_FALSE(SuspendFilePresent());
    EXPECT_FALSE(ReadSuspendFile());
}

// A kill between two steps: the process is gone, nothing cleans up. Every prefix of the
// new file that a kill can leave in the temporary file is refused, and the real file is
// still the old one.
TEST_F(SuspendWrite, AKillBetweenTheStepsLeavesNoHalfFileThatReadsAsGood) {
    const auto first = Payload(1), second = Payload(9, 700);
    ASSERT_TRUE(WriteSuspendFile(first, RealSaveFileOps()));
    const auto whole = WrapSuspendFile(second);
    for (size_t cut = 0; cut < whole.size(); cut += 37) {
        SCOPED_TRACE(cut);
        const std::vector<std::uint8_t> torn(whole.begin(), whole.begin() + static_cast<long>(cut));
        WriteAll("playdata/suspend.dat.tmp", torn);
        EXPECT_FALSE(UnwrapSuspendFile(torn));
        EXPECT_EQ(ReadSuspendFile(), first);
    }
    // A torn file in the real place (a file system that lost the data of a renamed file)
    // is refused too, and the next write replaces it.
    WriteAll("playdata/suspend.dat", std::vector<std::uint8_t>(whole.begin(), whole.end() - 5));
    EXPECT_FALSE(ReadSuspendFile());
    ASSERT_TRUE(WriteSuspendFile(second, RealSaveFileOps()));
    EXPECT_EQ(ReadSuspendFile(), second);
    EXPECT_EQ(ReadAll("playdata/suspend.dat"), whole);
}

// An installed game keeps the file beside its save slots in the player's data folder.
TEST_F(SuspendWrite, AnInstalledGameKeepsTheFileBesideItsSaveSlots) {
    std::filesystem::create_directories("home/saves");
    const std::string here = std::filesystem::current_path().string();
    InstalledRoots installed(kit::FileRoots{true, here, here + "/home/config", here + "/home/saves"});
    const auto payload = Payload(4);
    ASSERT_TRUE(WriteSuspendFile(payload, RealSaveFileOps()));
    EXPECT_TRUE(std::filesystem::exists("home/saves/suspend.dat"));
    EXPECT_FALSE(std::filesystem::exists("playdata"));
    EXPECT_EQ(ReadSuspendFile(), payload);
    RemoveSuspendFile();
    EXPECT_FALSE(std::filesystem::exists("home/saves/suspend.dat"));
}

}  // namespace
