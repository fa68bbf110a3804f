/*
 * Turns a dropped file's path into a stage key and loads that stage's table into the database
 * record the key names. The path is walked by Shift-JIS character, so a separator byte inside a
 * two-byte character is not mistaken for a directory break. A key must be decimal numbers joined
 * by single "_". The record is replaced by the parsed table, but it keeps its own hints and
 * synopsis.
 */
#include "screens/editor/editor_drop.h"

#include "data/tables/database.h"
#include "data/tables/stage_guard.h"
#include "data/tables/stage_parser.h"
#include "data/text/csv_grid.h"
#include "data/text/text_list.h"
#include "kit/sjis.h"

namespace {

// The file name: after the last "/" and the last "\" that is a character of its own.
std::string FileNameOf(const std::string& path) {
    size_t start = 0;
    for (size_t i = 0; i < path.size();) {
        const auto c = static_cast<unsigned char>(path[i]);
        // A lead byte takes its second byte with it, so a 0x5C second byte never counts as "\".
        if (kit::IsSjisLead(c)) {
            i += 2;
            continue;
        }
        if (c == '/' || c == '\\') start = i + 1;
        ++i;
    }
    return start < path.size() ? path.substr(start) : std::string();
}

bool IsKey(const std::string& key) {
    // Leading, trailing and doubled "_" are refused. "1_2" passes, while "_1" and "1__2" do not.
    if (key.empty() || key.front() == '_' || key.back() == '_') return false;
    for (size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        if (c == '_' && key[i - 1] == '_') return false;
        if (c != '_' && (c < '0' || c > '9')) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> DroppedStageKey(const std::string& path) {
    const std::string name = FileNameOf(path);
    // For example, "dir/st_1_2.csv" gives the stem "st_1_2" and the key "1_2".
    const std::string stem = name.substr(0, name.find('.'));
    if (stem.size() < 3 || stem.compare(0, 3, "st_") != 0) return std::nullopt;
    std::string key = stem.substr(3);
    if (!IsKey(key)) return std::nullopt;
    return key;
}

StageDef* DroppedStageRecord(const std::string& key, const std::string& path) {
    const TextList pieces = Split(key, "_");
    // "1_2" reads 2 from its second piece; a key without "_" such as "5" reads 5.
    const int number = ReadNumber(pieces.Count() > 1 ? pieces[1] : key);
    GameDatabase& db = Db();
    StageDef* record = nullptr;
    switch (StageKindOf(number)) {
        case StageKind::Story:
            record = &db.StoryStage(key);
            break;
        case StageKind::Extra:
            record = db.ExtraStage(number);
            break;
        default:
            return nullptr;
    }
    if (record == nullptr) return nullptr;
    const CsvGrid grid = CsvGrid::Read(path);
    // When the file cannot be read, the record is returned as it was.
    if (grid.Loaded()) {
        StageDef stage = ParseStageTable(grid);
        FitStageToTables(stage, db);
        // The parsed table carries no texts, so the old record's hints and synopsis are moved into
        // it before it replaces the record.
        stage.hints = std::move(record->hints);
        stage.synopsis = std::move(record->synopsis);
        *record = std::move(stage);
    }
    return record;
}
