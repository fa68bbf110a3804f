/*
 * Rebuilds the player data of a point in the story on the game's globals. The constructor captures
 * the person table values that result scripts change. NewGame puts those values back and loads the
 * initial save slot, and Prepare then wins chapters in order through WinChapter. WinChapter pays
 * the reward, clears the won place, runs the result script, moves the story on and offers the next
 * chapter. PointOf replays the same way, stopping as soon as a world place offers a given free or
 * extra stage. It therefore leaves the live player data changed. KeepOutLimited runs only the
 * Limit commands of a stage's before script. StageHasTable and StoryLength look only at table
 * files on disk.
 */
#include "balance/story_replay.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "data/player/player_data.h"
#include "data/player/save_image.h"
#include "data/player/save_slots.h"
#include "data/tables/database.h"
#include "data/tables/place_marker.h"
#include "data/tables/stage_loader.h"
#include "rules/scenario/global_state.h"
#include "rules/scenario/script_engine.h"
#include "rules/scenario/script_file.h"
#include "rules/scenario/script_phases.h"

namespace {

// Story stages are numbered 0 to 49.
constexpr int kStoryStages = 50;

// The story stage of a key when a table filled it. Looked up without StoryStage(), which
// would add an empty record for a missing key.
const StageDef* LoadedStoryStage(int stage, int difficulty, int variant) {
    const auto& stages = Db().story_stages;
    const auto it = stages.find(StageKey(stage, difficulty, variant));
    // Points into the database map; it stays valid only while that map gains or loses no entries.
    return it == stages.end() ? nullptr : &it->second;
}

bool Offered(int stage) {
    return std::any_of(Db().places.begin(), Db().places.end(),
                       [stage](const auto& entry) { return entry.second.stage == stage; });
}

}  // namespace

bool StageHasTable(int stage, int difficulty, int variant) {
    std::string name;
    switch (StageKindOf(stage)) {
        case StageKind::Story:
            name = StageKey(stage, difficulty, variant);
            break;
        case StageKind::Free:
        case StageKind::Extra:
            // A free or extra stage has a table only as variant 0.
            if (variant != 0) return false;
            name = std::to_string(stage);
            break;
        case StageKind::None:
            return false;
    }
    std::error_code ec;
    // The error_code overload returns false on a filesystem error instead of throwing.
    return std::filesystem::is_regular_file(StageTablePath(name), ec);
}

int StoryLength() {
    // Scans down from 49 and checks only variant 0. If the last table is stage 23 on either
    // difficulty, the length is 24.
    for (int stage = kStoryStages - 1; stage >= 0; --stage)
        if (StageHasTable(stage, 0) || StageHasTable(stage, 1)) return stage + 1;
    return 0;
}

void WinChapter(int chapter) {
    PlayerData& p = Player();
    GameDatabase& db = Db();
    p.current_stage = chapter;
    if (const StageDef* won = LoadedStoryStage(chapter, p.difficulty, p.stage_variant)) {
        // The sum is done in 64 bits before the clamp, so a large reward cannot overflow the
        // 32-bit money value on the way.
        p.money = static_cast<std::int32_t>(
            std::min<std::int64_t>(kMoneyLimit, std::int64_t{p.money} + won->reward));
        // Without a loaded table for this key there is no reward and no cleared place, but the
        // result script still runs.
        if (WorldPlace* place = db.Place(won->place)) ClearStage(*place);
    }
    LoadStageScripts(chapter);
    // Reading the scripts makes the before script active; at a victory no script plays
    // while the result commands run.
    Global().script.active = ScriptPhase::None;
    RunResultScript(chapter);
    // Both the current stage and the progress move to the next chapter, and the variant drops back
    // to 0. That is also the variant the next chapter's table is looked up under.
    p.current_stage = p.story_progress = chapter + 1;
    p.stage_variant = 0;
    const StageDef* next = LoadedStoryStage(chapter + 1, p.difficulty, 0);
    // The next chapter is offered only when its table has a title and names a known place.
    if (next != nullptr && !next->title.empty())
        if (WorldPlace* place = db.Place(next->place)) OfferStage(*place, chapter + 1);
}

void KeepOutLimited(int stage) {
    if (StageKindOf(stage) == StageKind::None) return;
    LoadStageScripts(stage);
    Global().script.active = ScriptPhase::None;
    // Copied so that a command changing the script state cannot change the list being walked.
    const TextList before = Global().script.before;  // a command may touch the state
    for (const std::string& line : before.Items())
        if (line.starts_with("\\Limit(")) ExecuteCommand(std::string_view(line).substr(1));
}

StoryReplay::StoryReplay() {
    // The baseline is read from the database at construction. The object must therefore exist
    // before any result script raises a value, or the raised value becomes the baseline.
    for (size_t n = 0; n < persons_.size(); ++n) {
        const PersonDef& person = Db().persons[n];
        persons_[n] = {person.hp_bonus, person.defence, person.extra_damage};
    }
}

void StoryReplay::RestorePersons() const {
    for (size_t n = 0; n < persons_.size(); ++n) {
        PersonDef& person = Db().persons[n];
        person.hp_bonus = persons_[n].hp_bonus;
        person.defence = persons_[n].defence;
        person.extra_damage = persons_[n].extra_damage;
    }
}

bool StoryReplay::NewGame(int difficulty) const {
    // Person values are restored first, so a replay does not inherit the raises of an earlier one.
    RestorePersons();
    if (!ApplySaveSlot(kInitialSlot)) return false;
    PlayerData& p = Player();
    p.difficulty = difficulty;
    // -1 marks that no stage is being played yet.
    p.current_stage = -1;
    p.stage_variant = 0;
    return true;
}

bool StoryReplay::Prepare(int chapters, int difficulty) {
    if (!NewGame(difficulty)) return false;
    for (int chapter = 0; chapter < chapters; ++chapter) {
        WinChapter(chapter);
        // The player chose the difficulty; a script's Diff does not decide it here.
        Player().difficulty = difficulty;
    }
    return true;
}

StoryPoint StoryReplay::PointOf(int stage, int difficulty) {
    if (StageKindOf(stage) == StageKind::Story) return {stage, true};
    // Computed before NewGame, since the scan only reads files.
    const int length = StoryLength();
    if (!NewGame(difficulty)) return {0, false};
    // Offered from the start of a new game, so it is played with zero chapters won.
    if (Offered(stage)) return {0, true};
    for (int chapter = 0; chapter < length; ++chapter) {
        WinChapter(chapter);
        Player().difficulty = difficulty;
        if (Offered(stage)) return {chapter + 1, true};
    }
    // Never offered within the written story: it is played after the last chapter, with `offered`
    // false.
    return {length, false};
}
