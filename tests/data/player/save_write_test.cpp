// Writing a slot file never loses the old one: every step of the write is made to fail in
// turn, and the old file must stay whole while the slot in memory holds the new data.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/player/save_fixture.h"

namespace {

enum class Step { Folder, Open, Write, Flush, Close, Rename };

struct FaultCase {
    const char* name;
    Step step;
};

// The real operations with one step failing. A failing write stores half the bytes, as a
// full disk would.
SaveFileOps FailingAt(Step step) {
    SaveFileOps ops = RealSaveFileOps();
    switch (step) {
        case Step::Folder:
            ops.make_folder = [](const std::string&) { return false; };
            break;
        case Step::Open:
            ops.open = [](const std::string&) -> std::FILE* { return nullptr; };
            break;
        case Step::Write:
            ops.write = [real = ops.write](std::FILE* f, std::span<const std::uint8_t> bytes) {
                real(f, bytes.first(bytes.size() / 2));
                return false;
            };
            break;
        case Step::Flush:
            ops.flush = [](std::FILE*) { return false; };
            break;
        case Step::Close:
            ops.close = [real = ops.close](std::FILE* f) {
                real(f);
                return false;
            };
            break;
        case Step::Rename:
            ops.rename = [](const std::string&, const std::string&) { return false; };
            break;
    }
    return ops;
}

class SaveWrite : public SaveTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(SaveWrite, FailedWriteKeepsTheOldFileAndTheNewSlot) {
    const std::string path = "playdata/pldat_2.vq";
    Player().money = 100;
    ASSERT_TRUE(CaptureSaveSlot(2));
    const std::string old_bytes = ReadBytes(path);
    ASSERT_EQ(old_bytes.size(), kSaveFileSize);

    Player().money = 200;
    Saves().files = FailingAt(GetParam().step);
    Saves().clock = [] {
        std::tm later = FixedTime();
        later.tm_hour = 8;
        return later;
    };
    EXPECT_TRUE(CaptureSaveSlot(2));
    EXPECT_FALSE(WriteSaveFile(2));
    EXPECT_EQ(ReadBytes(path), old_bytes);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    EXPECT_EQ(Saves().slots[2].money, 200);
    EXPECT_EQ(Saves().slots[2].label, "2026/03/09 08:05:03");

    // The next save, with the disk working again, writes the new data.
    Saves().files = RealSaveFileOps();
    ASSERT_TRUE(WriteSaveFile(2));
    SaveSlot read;
    const auto bytes = ReadFileStart(path, kSaveFileSize);
    ASSERT_TRUE(bytes && DecodeSaveImage(*bytes, read));
    EXPECT_EQ(read.money, 200);
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, SaveWrite,
    ::testing::Values(FaultCase{"Folder", Step::Folder}, FaultCase{"Open", Step::Open},
                      FaultCase{"Write", Step::Write}, FaultCase{"Flush", Step::Flush},
                      FaultCase{"Close", Step::Close}, FaultCase{"Rename", Step::Rename}),
    [](const auto& info) { return std::string(info.param.name); });

using SaveFolder = SaveTest;

TEST_F(SaveFolder, MissingFolderIsCreatedAndAStaleTemporaryFileIsReplaced) {
    ASSERT_FALSE(std::filesystem::exists("playdata"));
    ASSERT_TRUE(CaptureSaveSlot(5));
    EXPECT_EQ(std::filesystem::file_size("playdata/pldat_5.vq"), kSaveFileSize);

    // A save killed before its rename leaves a temporary file behind.
    WriteFile("playdata/pldat_5.vq.tmp", "half");
    Player().money = 9;
    ASSERT_TRUE(CaptureSaveSlot(5));
    EXPECT_FALSE(std::filesystem::exists("playdata/pldat_5.vq.tmp"));
    SaveSlot read;
    const auto bytes = ReadFileStart("playdata/pldat_5.vq", kSaveFileSize);
    ASSERT_TRUE(bytes && DecodeSaveImage(*bytes, read));
    EXPECT_EQ(read.money, 9);
}

TEST_F(SaveFolder, AFileInThePlaceOfTheFolderFailsTheWriteOnly) {
    WriteFile("playdata", "not a folder");
    Player().money = 3;
    EXPECT_TRUE(CaptureSaveSlot(0));
    EXPECT_FALSE(WriteSaveFile(0));
    EXPECT_EQ(Saves().slots[0].money, 3);
    EXPECT_EQ(ReadBytes("playdata"), "not a folder");
}

}  // namespace
