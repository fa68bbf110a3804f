/*
 * Loads every stage table from data/csv/st: story stages by key for 50 stages, 3 difficulties and
 * 2 variants, extra stages 2000..2019 and free stages 1000..1009. Each parsed stage is fitted to
 * the already loaded tables before it is stored.
 */
#include "data/tables/stage_loader.h"

#include "data/tables/stage_guard.h"
#include "data/tables/stage_parser.h"
#include "data/text/csv_grid.h"
#include "data/text/text_file.h"

namespace {

constexpr int kStoryStages = 50;
constexpr int kDifficulties = 3;
constexpr int kVariants = 2;
constexpr int kFirstExtra = 2000;
constexpr int kFirstFree = 1000;

void ReadStageTexts(const std::string& number, StageDef& stage) {
    stage.hints = ReadTextFile("data/exp/st/st_" + number + ".txt");
    stage.synopsis = ReadTextFile("data/exp/sn/sn_" + number + ".txt");
}

// The stage of a table file, fitted to the tables; false when the file is missing.
bool LoadStageFile(const std::string& name, const GameDatabase& db, StageDef& stage) {
    const CsvGrid grid = CsvGrid::Read(StageTablePath(name));
    if (!grid.Loaded()) return false;
    stage = ParseStageTable(grid);
    FitStageToTables(stage, db);
    return true;
}

}  // namespace

std::string StageTablePath(const std::string& name) { return "data/csv/st/st_" + name + ".csv"; }

void LoadStoryStages(GameDatabase& db) {
    for (int s = 0; s < kStoryStages; ++s) {
        for (int d = 0; d < kDifficulties; ++d) {
            for (int v = 0; v < kVariants; ++v) {
                StageDef stage;
                // A missing file adds no map entry, so FindStoryStage returns nullptr for that
                // key.
                if (!LoadStageFile(StageKey(s, d, v), db, stage)) continue;
                // Texts are read by stage number alone, so every difficulty and variant of a stage
                // shares the same hint and synopsis files.
                ReadStageTexts(std::to_string(s), stage);
                db.story_stages[StageKey(s, d, v)] = std::move(stage);
            }
        }
    }
}

void LoadExtraStages(GameDatabase& db) {
    for (size_t i = 0; i < db.extra_stages.size(); ++i) {
        // For example, index 5 reads st_2005.csv and the 2005 text files.
        const std::string number = std::to_string(kFirstExtra + static_cast<int>(i));
        StageDef stage;
        if (!LoadStageFile(number, db, stage)) continue;
        ReadStageTexts(number, stage);
        db.extra_stages[i] = std::move(stage);
    }
}

void LoadFreeStages(GameDatabase& db) {
    for (size_t i = 0; i < db.free_stages.size(); ++i) {
        FreeStageDef& stage = db.free_stages[i];
        // These are cleared before reading, so a missing file leaves them at 0.
        stage.sortie_limit = 0;
        stage.reward_per_enemy = 0;
        const CsvGrid grid =
            CsvGrid::Read(StageTablePath(std::to_string(kFirstFree + static_cast<int>(i))));
        if (!grid.Loaded()) continue;
        // Free stages read no text files.
        stage = ParseFreeStage(grid);
        FitFreeStageToTables(stage, db);
    }
}
