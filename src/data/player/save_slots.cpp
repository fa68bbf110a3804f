/*
 * Keeps the run's save slots and converts between the live PlayerData, which points into the
 * tables, and SaveSlot, which holds plain indexes. ReadSaveFiles decodes the files into the slots
 * at start-up. ApplySaveSlot turns a slot's indexes back into table pointers, rebuilds the party
 * from the tables and resets every world place's stage. CapturePlayerData goes the other way, and
 * WriteSaveFile stamps, encodes and writes one slot through the slots' SaveFileOps. Both
 * directions read the world places through Db(), so the tables must be loaded first.
 */
#include "data/player/save_slots.h"

#include "data/tables/database.h"
#include "data/tables/place_marker.h"
#include "data/units/battle_unit.h"

namespace {

template <typename Def, size_t N>
void CaptureIds(const std::array<const Def*, N>& live, std::array<std::int32_t, N>& saved) {
    // An empty slot is saved as -1; a full one is saved as its definition's number.
    for (size_t i = 0; i < N; ++i) saved[i] = live[i] ? live[i]->number : -1;
}

template <typename Def, size_t N>
void CaptureSeen(const std::array<const Def*, N>& live, std::array<std::int32_t, N>& saved) {
    // A seen list stores only 1 or -1. The entry's index is the id, so ApplySaveSlot rebuilds it
    // with db.Job(i) or db.Attack(i).
    for (size_t i = 0; i < N; ++i) saved[i] = live[i] ? 1 : -1;
}

void CaptureMember(const BattleUnit& member, PartyRecord& r) {
    // An empty member writes only its first integer; the rest keeps what the slot held.
    if (member.id == -1) {
        r[kRecordPerson] = -1;
        return;
    }
    const PersonDef* person = member.person;
    // Without a person, the member's id is saved, along with a zero HP bonus and defence.
    r[kRecordPerson] = person ? person->number : member.id;
    r[kRecordHpBonus] = person ? person->hp_bonus : 0;
    r[kRecordDefence] = person ? person->defence : 0;
    r[kRecordJob] = member.job ? member.job->number : -1;
    for (size_t j = 0; j < 3; ++j) r[kRecordAttack0 + j] = member.attacks[j].number;
    for (size_t w = 0; w < kWeaponKinds; ++w) r[kRecordExtraDamage + w] = member.weapon_bonus[w];
}

// Rebuilds one party member from its saved record. A record naming a character or job
// the tables do not hold leaves the member empty.
void ApplyMember(GameDatabase& db, const PartyRecord& r, BattleUnit& member) {
    // Clearing first means every early return below leaves an empty member.
    member.Clear();
    if (r[kRecordPerson] == -1 || r[kRecordJob] == -1) return;
    // Both the character and the job must be found in the tables, or the member stays empty.
    if (!db.Person(r[kRecordPerson]) || !db.Job(r[kRecordJob])) return;

    // The saved bonuses are written into the table's own character entry, which the member then
    // points to. ApplySaveSlot resets these entries with LoadPersons first, so no earlier load's
    // bonuses remain.
    PersonDef& person = db.persons[static_cast<size_t>(r[kRecordPerson])];
    person.hp_bonus = r[kRecordHpBonus];
    person.defence = r[kRecordDefence];
    member.person = &person;
    member.job = db.Job(r[kRecordJob]);
    for (size_t j = 0; j < 3; ++j) {
        // Each attack starts as a default AttackDef. An index the table lacks leaves it that way,
        // and a found one is copied in by value.
        member.attacks[j] = AttackDef{};
        if (const AttackDef* attack = db.Attack(r[kRecordAttack0 + j])) member.attacks[j] = *attack;
    }
    for (size_t w = 0; w < kWeaponKinds; ++w) person.extra_damage[w] = r[kRecordExtraDamage + w];
    // BuildUnit runs only after the person, the job, the attacks and the extra damage are all set.
    BuildUnit(member);
}

}  // namespace

// Both the clock and the file operations start real. Tests replace them through the public fields.
SaveSlots::SaveSlots() : clock(LocalTimeNow), files(RealSaveFileOps()) {}

SaveSlot* SaveSlots::Slot(int n) {
    // -1 maps to the initial slot. Any other value outside 0..9 gives nullptr.
    if (n == kInitialSlot) return &initial;
    if (n < 0 || n >= kSaveSlotCount) return nullptr;
    return &slots[static_cast<size_t>(n)];
}

SaveSlots& Saves() {
    // A function-local static is built on the first call and shared by every caller after it.
    static SaveSlots saves;
    return saves;
}

std::tm LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// For example, n = 3 gives "pldat_3.vq".
std::string SaveFileName(int n) { return "pldat_" + std::to_string(n) + ".vq"; }

bool ReadSaveFiles() {
    // Without the initial file, the function returns at once and no slot file is read.
    const auto initial = ReadFileStart(kInitialDataPath, kSaveFileSize);
    if (!initial) return false;
    const bool usable = ParseSaveFile(kInitialSlot, *initial);
    for (int n = 0; n < kSaveSlotCount; ++n) {
        const std::string path = std::string(kSaveFolder) + "/" + SaveFileName(n);
        // A slot file that cannot be opened is skipped, so that slot keeps what it held before.
        if (const auto bytes = ReadFileStart(path, kSaveFileSize)) ParseSaveFile(n, *bytes);
    }
    return usable;
}

bool ParseSaveFile(int n, std::span<const std::uint8_t> bytes) {
    SaveSlot* slot = Saves().Slot(n);
    return slot && DecodeSaveImage(bytes, *slot);
}

bool ApplySaveSlot(int n) {
    SaveSlots& saves = Saves();
    const SaveSlot* found = saves.Slot(n);
    // Only the initial slot is refused when it holds no data. A numbered slot passes this check
    // even when empty.
    if (!found || (n == kInitialSlot && found->Empty())) return false;
    const SaveSlot& slot = *found;
    PlayerData& p = Player();
    GameDatabase& db = Db();

    p.story_progress = slot.story_progress;
    p.difficulty = slot.difficulty;
    p.money = slot.money;
    // The callback runs before the lists and the party are rebuilt, and it receives only the story
    // progress.
    if (saves.story_loaded) saves.story_loaded(p.story_progress);

    for (size_t i = 0; i < kOwnedSlots; ++i) {
        p.owned_jobs[i] = db.Job(slot.owned_jobs[i]);
        p.owned_attacks[i] = db.Attack(slot.owned_attacks[i]);
    }
    for (size_t i = 0; i < kShopSlots; ++i) {
        p.shop_jobs[i] = db.Job(slot.shop_jobs[i]);
        p.shop_attacks[i] = db.Attack(slot.shop_attacks[i]);
    }
    // Counts are not saved, and the lists may have gaps, so they are computed from the filled
    // slots.
    p.Recount();
    for (size_t i = 0; i < kTableSize; ++i) {
        p.seen_jobs[i] = slot.seen_jobs[i] == 1 ? db.Job(static_cast<int>(i)) : nullptr;
        p.seen_attacks[i] = slot.seen_attacks[i] == 1 ? db.Attack(static_cast<int>(i)) : nullptr;
    }

    // Every player character starts again from its table values before the saved
    // bonuses are written over them.
    db.LoadPersons(0, kPartySlots);
    // Party slot k of the save always goes to live party slot k.
    for (size_t k = 0; k < kPartySlots; ++k) ApplyMember(db, slot.party[k], p.party[k]);

    // Rows stop at the first one without a place. Each place is cleared first, so a saved -1
    // leaves it with no stage.
    for (int row = 0; row < kWorldPlaces; ++row) {
        WorldPlace* place = db.PlaceAt(row);
        if (!place) break;
        const std::int32_t stage = slot.place_stages[static_cast<size_t>(row)];
        ClearStage(*place);
        if (stage != -1) OfferStage(*place, stage);
    }
    return true;
}

void CapturePlayerData(const PlayerData& p, SaveSlot& slot) {
    slot.story_progress = p.story_progress;
    slot.difficulty = p.difficulty;
    slot.money = p.money;
    CaptureIds(p.owned_jobs, slot.owned_jobs);
    CaptureIds(p.owned_attacks, slot.owned_attacks);
    CaptureIds(p.shop_jobs, slot.shop_jobs);
    CaptureIds(p.shop_attacks, slot.shop_attacks);
    CaptureSeen(p.seen_jobs, slot.seen_jobs);
    CaptureSeen(p.seen_attacks, slot.seen_attacks);
    for (size_t k = 0; k < kPartySlots; ++k) CaptureMember(p.party[k], slot.party[k]);
    for (int row = 0; row < kWorldPlaces; ++row) {
        // A row without a place saves -1, which ApplySaveSlot reads back as no stage.
        const WorldPlace* place = Db().PlaceAt(row);
        slot.place_stages[static_cast<size_t>(row)] = place ? place->stage : -1;
    }
}

bool CaptureSaveSlot(int n) {
    if (n < 0 || n >= kSaveSlotCount) return false;
    // The range check above makes Slot(n) non-null. The result of the write is ignored here.
    CapturePlayerData(Player(), *Saves().Slot(n));
    WriteSaveFile(n);
    return true;
}

bool WriteSaveFile(int n) {
    SaveSlots& saves = Saves();
    if (n < 0 || n >= kSaveSlotCount) return false;
    SaveSlot& slot = *saves.Slot(n);
    // An unset clock falls back to the real local time.
    const SaveStamp stamp = StampOf(saves.clock ? saves.clock() : LocalTimeNow());
    // The label in memory is replaced before the write, so it shows the new time even when the
    // file is not written.
    slot.label = LabelOf(stamp);
    const SaveImage image = EncodeSaveImage(slot, stamp);
    return WriteFileSafely(kSaveFolder, SaveFileName(n), image, saves.files);
}
