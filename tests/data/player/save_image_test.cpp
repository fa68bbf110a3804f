// The save file's bytes: header, masked little-endian integers, interleaved pairs,
// padding, the time-stamp label, and what files the game did not write are read as.
#include "data/player/save_image.h"

#include <gtest/gtest.h>

#include <climits>

#include "data/player/save_fixture.h"
#include "kit/sjis.h"

namespace {

// Rebuilds one stored integer by unmasking each of its four bytes with kSaveMask and shifting it
// into place, lowest byte first. For example, unmasked bytes 04 03 02 01 give 0x01020304.
std::int32_t IntAt(const SaveImage& image, size_t offset) {
    std::uint32_t bits = 0;
    for (size_t b = 0; b < 4; ++b)
        bits |= static_cast<std::uint32_t>(image[offset + b] ^ kSaveMask) << (8 * b);
    return static_cast<std::int32_t>(bits);
}

TEST(SaveImage, LabelHasTheFullYearAndTwoDigitFields) {
    // The stamp keeps std::tm's years since 1900, so 126 prints as 2026 and 99 as 1999. Every
    // other field is padded to two digits.
    EXPECT_EQ(LabelOf(StampOf(FixedTime())), "2026/03/09 07:05:03");
    EXPECT_EQ(LabelOf({.year = 99, .month = 12, .day = 31, .hour = 23, .minute = 59, .second = 58}),
              "1999/12/31 23:59:58");
}

TEST(SaveImage, LayoutOffsetsMaskAndPadding) {
    SaveSlot slot;
    slot.story_progress = 3;
    slot.difficulty = 1;
    slot.money = 0x01020304;
    slot.owned_jobs[0] = 7;
    slot.owned_attacks[0] = 8;
    slot.owned_attacks[35] = 9;
    slot.shop_jobs[0] = 10;
    slot.shop_attacks[59] = 11;
    slot.seen_jobs[149] = 1;
    slot.seen_attacks[0] = 1;
    slot.party[0] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    slot.party[5][12] = -123;
    slot.place_stages[12] = 2019;
    const SaveImage image = EncodeSaveImage(slot, StampOf(FixedTime()));

    // The six header bytes hold the stamp unmasked. StampOf turns tm_mon 2 into month 3, so the
    // bytes run year 126, month 3, then day and time, and the masked integers start at offset 6.
    EXPECT_EQ((std::vector<int>(image.begin(), image.begin() + 6)),
              (std::vector<int>{126, 3, 9, 7, 5, 3}));
    EXPECT_EQ(image[14], 0x04 ^ kSaveMask);  // little-endian, every byte masked
    EXPECT_EQ(image[17], 0x01 ^ kSaveMask);
    struct At {
        size_t offset;
        std::int32_t value;
    };
    // Story progress sits at 6, difficulty at 10 and money at 14. Owned entries start at 18 as
    // 8-byte job/attack pairs, so owned_attacks[35] is at 18 + 35*8 + 4. The 36 pairs end at 306,
    // where 60 shop pairs begin and run to 786. Then come 150 seen jobs and 150 seen attacks of 4
    // bytes each, six 52-byte party records from 1986, and place stages from 2298. Offsets 26, 786
    // and 2298 hold -1, an unset entry.
    for (const At& at : {At{6, 3}, At{10, 1}, At{14, 0x01020304}, At{18, 7}, At{22, 8}, At{26, -1},
                         At{18 + 35 * 8 + 4, 9}, At{306, 10}, At{306 + 59 * 8 + 4, 11}, At{786, -1},
                         At{786 + 149 * 4, 1}, At{1386, 1}, At{1986, 4}, At{1986 + 12 * 4, 16},
                         At{1986 + 5 * 52 + 12 * 4, -123}, At{2298, -1}, At{2346, 2019}})
        EXPECT_EQ(IntAt(image, at.offset), at.value) << at.offset;
    // Past kSaveDataSize the padding is plain zero bytes, not masked zeros.
    for (size_t i = kSaveDataSize; i < kSaveFileSize; ++i) ASSERT_EQ(image[i], 0) << i;
}

TEST(SaveImage, DecodeReadsWhatEncodeWrote) {
    SaveSlot slot;
    slot.money = 77;
    slot.owned_attacks[3] = 2;
    slot.place_stages[4] = 1001;
    slot.party[1] = {2, 3, 4, 1, 0, -1, 5, 1, 2, 3, 4, 5, 6};
    const SaveImage image = EncodeSaveImage(slot, StampOf(FixedTime()));
    SaveSlot read;
    ASSERT_TRUE(DecodeSaveImage(image, read));
    // Decoding rebuilds the label from the header stamp, so it matches even though slot.label was
    // empty when the slot was encoded.
    slot.label = "2026/03/09 07:05:03";
    EXPECT_EQ(read.label, slot.label);
    EXPECT_EQ(read.money, 77);
    EXPECT_EQ(read.owned_attacks, slot.owned_attacks);
    EXPECT_EQ(read.place_stages, slot.place_stages);
    EXPECT_EQ(read.party, slot.party);
    EXPECT_EQ(read.seen_jobs, slot.seen_jobs);
}

// ---- Files the game did not write -------------------------------------------------------

TEST(HostileSaveFile, ShortFilesHoldNoDataButPaddingMayBeMissing) {
    SaveSlot full;
    full.money = 10;
    const SaveImage image = EncodeSaveImage(full, StampOf(FixedTime()));
    struct Case {
        size_t length;
        bool read;
    };
    // Only the data part is required: any length below kSaveDataSize is refused, while a file cut
    // exactly where the padding starts is read in full.
    for (const Case c : {Case{0, false}, Case{6, false}, Case{kSaveDataSize - 1, false},
                         Case{kSaveDataSize, true}, Case{kSaveFileSize, true}}) {
        SaveSlot slot;
        slot.money = 3;
        slot.label = "old";
        EXPECT_EQ(DecodeSaveImage(std::span(image.data(), c.length), slot), c.read) << c.length;
        // A refused read still resets the slot, so the old money 3 and the label "old" are gone
        // rather than left stale.
        EXPECT_EQ(slot.Empty(), !c.read) << c.length;
        EXPECT_EQ(slot.money, c.read ? 10 : 0) << c.length;
    }
}

TEST(HostileSaveFile, AbsurdNumbersAreHeldToSaneRanges) {
    struct Case {
        std::int32_t SaveSlot::*field;
        std::int32_t stored;
        std::int32_t loaded;
    };
    // Money is held to 0..kMoneyLimit, story progress to 0..50 and difficulty to 0..1, and a value
    // already at a bound is kept.
    const Case cases[] = {
        {&SaveSlot::money, -5, 0},
        {&SaveSlot::money, INT_MAX, kMoneyLimit},
        {&SaveSlot::money, kMoneyLimit, kMoneyLimit},
        // Winning the last story stage (49) leaves the story at 50.
        {&SaveSlot::story_progress, 60, 50},
        {&SaveSlot::story_progress, INT_MIN, 0},
        {&SaveSlot::story_progress, 49, 49},
        {&SaveSlot::story_progress, 50, 50},
        {&SaveSlot::difficulty, 7, 1},
        {&SaveSlot::difficulty, -1, 0},
    };
    for (const Case& c : cases) {
        SaveSlot slot;
        slot.*c.field = c.stored;
        SaveSlot read;
        ASSERT_TRUE(DecodeSaveImage(EncodeSaveImage(slot, {}), read));
        EXPECT_EQ(read.*c.field, c.loaded) << c.stored;
    }

    SaveSlot slot;
    slot.party[0] = {0, INT_MAX, INT_MIN, 0, -1, -1, -1, INT_MAX, 1, 2, 3, 4, -20000};
    SaveSlot read;
    ASSERT_TRUE(DecodeSaveImage(EncodeSaveImage(slot, {}), read));
    // Party values beyond ±kStatLimit are pulled to the nearer bound, so INT_MAX becomes
    // kStatLimit and -20000 becomes -kStatLimit, while the -1 entries and small values pass
    // unchanged.
    EXPECT_EQ(read.party[0], (PartyRecord{0, kStatLimit, -kStatLimit, 0, -1, -1, -1, kStatLimit, 1,
                                          2, 3, 4, -kStatLimit}));
}

using HostileSaveSlot = SaveTest;

TEST_F(HostileSaveSlot, IndexesOutsideTheTablesOrOfAbsentEntriesLoadEmpty) {
    SaveSlot& slot = Saves().slots[0];
    // Owned and shop lists: outside 0..149, or absent (job 5, attacks 3 and 4).
    slot.owned_jobs = FilledWith<kOwnedSlots>(150);
    slot.owned_jobs[1] = INT_MIN;
    slot.owned_jobs[2] = 5;
    slot.owned_jobs[3] = 1;
    slot.owned_attacks = FilledWith<kOwnedSlots>(-2);
    slot.owned_attacks[1] = 3;
    slot.owned_attacks[2] = 5;
    slot.shop_jobs = FilledWith<kShopSlots>(1000);
    slot.shop_attacks = FilledWith<kShopSlots>(4);
    // Party: a person outside the table, an absent person, an absent job, an absent
    // attack in an otherwise good record.
    slot.party[0] = {200, 0, 0, 0, -1, -1, -1, 0, 0, 0, 0, 0, 0};
    slot.party[1] = {9, 0, 0, 0, -1, -1, -1, 0, 0, 0, 0, 0, 0};
    slot.party[2] = {1, 0, 0, 7, -1, -1, -1, 0, 0, 0, 0, 0, 0};
    slot.party[3] = {-5, 0, 0, 1, -1, -1, -1, 0, 0, 0, 0, 0, 0};
    slot.party[4] = {2, 0, 0, 1, 4, 151, 5, 0, 0, 0, 0, 0, 0};
    slot.place_stages = FilledWith<kWorldPlaces>(INT_MIN);
    // Only owned job slot 3 (job 1) survives, since 150 and INT_MIN are outside 0..149 and job 5
    // is absent. Only owned attack slot 2 (attack 5) survives, since -2 is outside and 3 is
    // absent. No shop index is valid, so the counts are 1, 1, 0, 0.
    ASSERT_TRUE(ApplySaveSlot(0));

    const PlayerData& p = Player();
    EXPECT_EQ((std::array{p.owned_job_count, p.owned_attack_count, p.shop_job_count,
                          p.shop_attack_count}),
              (std::array{1, 1, 0, 0}));
    EXPECT_EQ(p.owned_jobs[3], Db().Job(1));
    EXPECT_EQ(p.owned_attacks[2], Db().Attack(5));
    // A record whose person is out of range or absent, or whose job is absent, leaves its party
    // slot wholly empty.
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(p.party[k].id, -1) << k;
    EXPECT_EQ(p.party[4].id, 2);
    // Record 4 is kept with only its bad attacks dropped: 4 is absent and 151 is out of range, so
    // just attack 5 remains.
    EXPECT_EQ((std::array{p.party[4].attacks[0].number, p.party[4].attacks[1].number,
                          p.party[4].attacks[2].number}),
              (std::array{-1, -1, 5}));
    // An out-of-range stage is stored as it is and gets the marker colour that the slot tests
    // expect for stage 500.
    EXPECT_EQ(Db().PlaceAt(0)->stage, INT_MIN);
    EXPECT_EQ(Db().PlaceAt(0)->color, 0x3F3FFFu);
}

}  // namespace
