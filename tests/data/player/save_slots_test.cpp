// Saving, reading and loading slots: the round trip through the file, the documented
// rules for what a file holds, and the initial data of a new game.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/player/save_fixture.h"
#include "data/tables/place_marker.h"
#include "kit/sjis.h"

namespace {

using SaveSlotsTest = SaveTest;

// Always stamps FixedTime, so a given slot yields the same bytes on every run.
std::string ImageBytes(const SaveSlot& slot) {
    const SaveImage image = EncodeSaveImage(slot, StampOf(FixedTime()));
    return std::string(image.begin(), image.end());
}

// Writes slot as file n (or the initial file for -1) as the game would.
void WriteSlotFile(int n, const SaveSlot& slot) {
    // The initial data has its own path, and slot n lives under playdata as SaveFileName(n), for
    // example pldat_3.vq for slot 3.
    WriteFile(n == kInitialSlot ? kInitialDataPath : "playdata/" + SaveFileName(n),
              ImageBytes(slot));
}

// An empty slot shows as -1, so a whole list can be compared as one vector.
std::vector<int> Ids(std::span<const JobDef* const> slots) {
    std::vector<int> out;
    for (const JobDef* j : slots) out.push_back(j ? j->number : -1);
    return out;
}
std::vector<int> Ids(std::span<const AttackDef* const> slots) {
    std::vector<int> out;
    for (const AttackDef* a : slots) out.push_back(a ? a->number : -1);
    return out;
}

TEST_F(SaveSlotsTest, RoundTripKeepsSlotsGapsSeenListsPartyAndPlaces) {
    PlayerData& p = Player();
    p.story_progress = 12;
    p.difficulty = 1;
    p.money = 4321;
    p.owned_jobs[0] = Db().Job(2);
    p.owned_jobs[3] = Db().Job(0);  // gaps at 1 and 2
    p.owned_attacks[1] = p.owned_attacks[2] = Db().Attack(5);
    p.owned_attacks[35] = Db().Attack(0);
    p.shop_jobs[59] = Db().Job(1);
    p.shop_attacks[0] = Db().Attack(1);
    p.seen_jobs[1] = Db().Job(1);
    p.seen_attacks[0] = Db().Attack(0);
    p.seen_attacks[5] = Db().Attack(5);
    Db().persons[3].hp_bonus = 40;  // raised during play: the save keeps it
    p.party[1] = Member(3, 1, {1, -1, 5});
    p.party[4] = Member(0, 2, {-1, 0, -1});
    OfferStage(*Db().PlaceAt(1), 1003);
    OfferStage(*Db().PlaceAt(3), 7);

    // One call copies the player into slot 3 and writes its file, and the label is taken from the
    // clock at that moment.
    ASSERT_TRUE(CaptureSaveSlot(3));
    EXPECT_EQ(Saves().slots[3].label, "2026/03/09 07:05:03");  // shown at once
    EXPECT_EQ(std::filesystem::file_size("playdata/pldat_3.vq"), kSaveFileSize);

    // A new run: fresh memory, then the files are read and slot 3 is loaded.
    Saves() = SaveSlots{};
    Player() = PlayerData{};
    // LoadAll rereads the tables, so person 3's hp_bonus falls back to the table's 13, and only
    // the saved record can bring back 40.
    Db().LoadAll();
    // ReadSaveFiles reads no slot unless the initial file exists, so an empty one is written here.
    WriteSlotFile(kInitialSlot, SaveSlot{});
    ASSERT_TRUE(ReadSaveFiles());
    EXPECT_EQ(Saves().slots[3].label, "2026/03/09 07:05:03");
    EXPECT_TRUE(Saves().slots[2].Empty());
    ASSERT_TRUE(ApplySaveSlot(3));

    EXPECT_EQ((std::array{p.story_progress, p.difficulty, p.money}), (std::array{12, 1, 4321}));
    std::vector<int> owned_jobs(kOwnedSlots, -1), owned_attacks(kOwnedSlots, -1);
    owned_jobs[0] = 2;
    owned_jobs[3] = 0;
    owned_attacks[1] = owned_attacks[2] = 5;
    owned_attacks[35] = 0;
    EXPECT_EQ(Ids(p.owned_jobs), owned_jobs);
    EXPECT_EQ(Ids(p.owned_attacks), owned_attacks);
    EXPECT_EQ(Ids(p.shop_jobs)[59], 1);
    EXPECT_EQ(Ids(p.shop_attacks)[0], 1);
    // Gaps stay where they were rather than being packed. Counts cover filled slots, duplicates
    // included, so three owned attacks come from attack 5 twice plus attack 0.
    EXPECT_EQ((std::array{p.owned_job_count, p.owned_attack_count, p.shop_job_count,
                          p.shop_attack_count}),
              (std::array{2, 3, 1, 1}));
    EXPECT_EQ(CountFilled<JobDef>(p.seen_jobs), 1);
    EXPECT_EQ(p.seen_jobs[1], Db().Job(1));
    EXPECT_EQ(CountFilled<AttackDef>(p.seen_attacks), 2);
    EXPECT_EQ(p.seen_attacks[5], Db().Attack(5));

    for (size_t k : {0u, 2u, 3u, 5u}) EXPECT_EQ(p.party[k].id, -1) << k;
    const BattleUnit& kept = p.party[1];
    EXPECT_EQ(kept.id, 3);
    EXPECT_EQ(kept.job, Db().Job(1));
    EXPECT_EQ((std::array{kept.attacks[0].number, kept.attacks[1].number, kept.attacks[2].number}),
              (std::array{1, -1, 5}));
    EXPECT_EQ(Db().persons[3].hp_bonus, 40);
    // The member is rebuilt rather than read back whole. 31 matches job 1's second table value
    // added to the saved bonus of 40. 2 + 5 match the second value of the second row of attacks 1
    // and 5, and the -1 slot adds nothing.
    EXPECT_EQ(kept.max_hp, 40 + 31);
    EXPECT_EQ(kept.equipped_weight, 2 + 5);
    EXPECT_EQ(p.party[4].id, 0);
    // The name comes from attack 0's table, which shows that attacks are looked up again by number
    // on load.
    EXPECT_EQ(p.party[4].attacks[1].name, "A0");

    EXPECT_EQ(Db().PlaceAt(0)->stage, -1);
    EXPECT_EQ(Db().PlaceAt(1)->stage, 1003);
    EXPECT_EQ(Db().PlaceAt(2)->stage, -1);
    EXPECT_EQ(Db().PlaceAt(3)->stage, 7);
}

TEST_F(SaveSlotsTest, LoadingRestartsPlayerCharactersFromTheirTables) {
    // A character not in the saved party loses what play changed; one in it gets the
    // saved values over the table's.
    Db().persons[2].hp_bonus = 99;
    SaveSlot slot;
    slot.label = "2026/01/01 00:00:00";
    slot.party[0] = {5, 7, 8, 0, -1, -1, -1, 9, 9, 9, 9, 9, 9};
    WriteSlotFile(kInitialSlot, slot);
    ASSERT_TRUE(ReadSaveFiles());
    ASSERT_TRUE(ApplySaveSlot(kInitialSlot));
    // Person 2 is not in the record, so the table's 12 replaces the 99 set above.
    EXPECT_EQ(Db().persons[2].hp_bonus, 12);
    // Person 5 takes hp_bonus and defence from record fields 1 and 2, and the member's six weapon
    // bonuses come from the last six fields.
    EXPECT_EQ((std::array{Db().persons[5].hp_bonus, Db().persons[5].defence}), (std::array{7, 8}));
    EXPECT_EQ(Player().party[0].weapon_bonus, (std::array<std::int32_t, 6>{9, 9, 9, 9, 9, 9}));
    EXPECT_EQ(Player().party[0].defence, 8);
}

// One place: the stage written to its slot and the two marker colours that stage must produce.
struct PlaceCase {
    std::int32_t stage;
    kit::Color main;
    kit::Color light;
};

TEST_F(SaveSlotsTest, PlaceStagesSetTheMarkerColoursByKind) {
    // Stages in the 1000s, in the 2000s, a small one and 500 each give a different colour pair,
    // checked as exact values.
    const std::array<PlaceCase, 4> cases{{{1003, 0xFFD700, 0xFFE97F},
                                          {2005, 0x8A2BE2, 0xC495F0},
                                          {7, 0xDF3F3F, 0xDF7F7F},
                                          {500, 0x3F3FFF, 0x3F7FFF}}};
    // Writing into Saves() directly skips the file, because ApplySaveSlot loads from the slot in
    // memory.
    SaveSlot& slot = Saves().slots[0];
    for (size_t i = 0; i < cases.size(); ++i) slot.place_stages[i] = cases[i].stage;
    ASSERT_TRUE(ApplySaveSlot(0));
    for (size_t i = 0; i < cases.size(); ++i) {
        const WorldPlace& place = *Db().PlaceAt(static_cast<int>(i));
        EXPECT_EQ(place.stage, cases[i].stage);  // 500 is kept though it offers nothing
        EXPECT_EQ(place.color, cases[i].main) << cases[i].stage;
        EXPECT_EQ(place.highlight, cases[i].light) << cases[i].stage;
    }
}

TEST_F(SaveSlotsTest, DocumentedRecordRules) {
    SaveSlot slot;
    // Record 2 is empty by its first integer whatever else it holds; record 3 by its job.
    slot.party[2] = {-1, 5, 5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    slot.party[3] = {1, 5, 5, -1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // Record 0 is kept even though two of its three attack numbers are -1.
    slot.party[0] = {1, 5, 5, 1, 1, -1, -1, 0, 0, 0, 0, 0, 0};
    // Seen means exactly 1.
    slot.seen_jobs[0] = 0;
    slot.seen_jobs[1] = 1;
    slot.seen_jobs[2] = 2;
    slot.seen_attacks[1] = -7;
    slot.seen_attacks[2] = 1;
    // Three copies of one attack in the warehouse.
    slot.owned_attacks[0] = slot.owned_attacks[4] = slot.owned_attacks[9] = 2;
    WriteSlotFile(7, slot);
    WriteSlotFile(kInitialSlot, SaveSlot{});
    ASSERT_TRUE(ReadSaveFiles());
    ASSERT_TRUE(ApplySaveSlot(7));

    const PlayerData& p = Player();
    EXPECT_EQ(p.party[0].id, 1);
    EXPECT_EQ(p.party[2].id, -1);
    EXPECT_EQ(p.party[3].id, -1);
    // Only a seen value of exactly 1 counts; 0, 2 and -7 leave their entries empty.
    EXPECT_EQ(Ids(p.seen_jobs)[0], -1);
    EXPECT_EQ(Ids(p.seen_jobs)[1], 1);
    EXPECT_EQ(Ids(p.seen_jobs)[2], -1);
    EXPECT_EQ(CountFilled<AttackDef>(p.seen_attacks), 1);
    // Copies in the warehouse are not merged: each copy fills its own slot and adds to the count.
    EXPECT_EQ(p.owned_attack_count, 3);
    EXPECT_EQ((std::array{p.owned_attacks[0], p.owned_attacks[4], p.owned_attacks[9]}),
              (std::array{Db().Attack(2), Db().Attack(2), Db().Attack(2)}));
}

TEST_F(SaveSlotsTest, EmptyPartyRecordKeepsTheSlotsOtherValues) {
    // Reading stores only the first integer of an empty record...
    SaveSlot& slot = Saves().slots[1];
    slot.party[0] = {-1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    SaveSlot file;
    file.party[0] = {-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::string bytes = ImageBytes(file);
    // ParseSaveFile decodes the given bytes into slot 1. Because the first integer is -1, the
    // zeros that follow it are not copied over the slot's values.
    ASSERT_TRUE(ParseSaveFile(
        1, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
    EXPECT_EQ(slot.party[0], (PartyRecord{-1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // ... and capturing an empty member writes only the first integer.
    slot.party[0][0] = 4;
    ASSERT_TRUE(CaptureSaveSlot(1));
    EXPECT_EQ(slot.party[0], (PartyRecord{-1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST_F(SaveSlotsTest, MissingInitialDataRefusesNewGameAndReadsNoSlot) {
    WriteSlotFile(0, SaveSlot{.label = "x", .money = 5});
    Player().money = 77;
    // Without the initial file ReadSaveFiles fails before reading any slot, so slot 0 stays empty
    // although its file exists.
    EXPECT_FALSE(ReadSaveFiles());
    EXPECT_TRUE(Saves().initial.Empty());
    EXPECT_TRUE(Saves().slots[0].Empty());
    // A new game needs the initial data, so this apply fails and leaves the player's money alone.
    EXPECT_FALSE(ApplySaveSlot(kInitialSlot));
    EXPECT_EQ(Player().money, 77);  // nothing changed

    WriteSlotFile(kInitialSlot, SaveSlot{.money = 500});
    ASSERT_TRUE(ReadSaveFiles());
    EXPECT_TRUE(ApplySaveSlot(kInitialSlot));
    EXPECT_EQ(Player().money, 500);
    // Once the initial file exists every slot is read, slot 0 included.
    EXPECT_EQ(Saves().slots[0].money, 5);
}

TEST_F(SaveSlotsTest, StoryHookSeesTheLoadedProgress) {
    int seen = -1;
    Saves().story_loaded = [&](int progress) { seen = progress; };
    Saves().slots[4].story_progress = 25;
    ASSERT_TRUE(ApplySaveSlot(4));
    EXPECT_EQ(seen, 25);
}

// Only slots 0 to 9 are accepted. -2 is refused even though -1 names the initial slot, and no file
// is written for slot 10.
TEST_F(SaveSlotsTest, SlotNumbersOutsideTheTenAreRefused) {
    for (int n : {-2, 10, 1000}) {
        EXPECT_FALSE(ApplySaveSlot(n)) << n;
        EXPECT_FALSE(CaptureSaveSlot(n)) << n;
        EXPECT_FALSE(ParseSaveFile(n, {})) << n;
    }
    EXPECT_FALSE(std::filesystem::exists("playdata/pldat_10.vq"));
}

// The initial data the build makes from content/init/player_init.txt.
TEST(InitialPlayerData, BuiltFileOpensTheFirstChapter) {
    // VQ_GAME_DIR comes from the build. Without built content the test is skipped rather than
    // failed.
    const std::filesystem::path game_dir = VQ_GAME_DIR;
    if (!std::filesystem::exists(game_dir / kInitialDataPath))
        GTEST_SKIP() << "the content is not built in " << game_dir;
    // Asking for one byte more than a save file holds lets a longer file show up as a size
    // mismatch.
    const auto bytes = ReadFileStart((game_dir / kInitialDataPath).string(), kSaveFileSize + 1);
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), kSaveFileSize);
    SaveSlot slot;
    ASSERT_TRUE(DecodeSaveImage(*bytes, slot));
    EXPECT_EQ((std::array{slot.story_progress, slot.difficulty, slot.money}),
              (std::array{0, 0, 500}));
    // Field 0 of a record is the person and field 3 the job: persons 0, 1 and 2 start with jobs 0,
    // 1 and 2, and record 3 is empty.
    EXPECT_EQ((std::array{slot.party[0][0], slot.party[1][0], slot.party[2][0]}),
              (std::array{0, 1, 2}));
    EXPECT_EQ((std::array{slot.party[0][3], slot.party[1][3], slot.party[2][3]}),
              (std::array{0, 1, 2}));
    EXPECT_EQ(slot.party[3][0], -1);
    EXPECT_EQ((std::vector<int>(slot.owned_jobs.begin(), slot.owned_jobs.begin() + 5)),
              (std::vector<int>{0, 1, 2, 3, -1}));
    // スタティック平原, the second row of the world table, offers the first chapter.
    for (size_t row = 0; row < kWorldPlaces; ++row)
        EXPECT_EQ(slot.place_stages[row], row == 1 ? 0 : -1) << row;
}

}  // namespace
