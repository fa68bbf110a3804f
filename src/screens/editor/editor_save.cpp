/*
 * Builds the text of the two stage table formats from the editor's field and writes it to disk.
 * The story table is a header line from the loaded stage, or a default one, followed by field rows
 * with obstacles, sortie cells and placed units. The free table is a fixed header, a line of the
 * set enemy types and field rows with only spawn and sortie cells. FieldRows joins each row's
 * cells with commas and ends it with CR LF. StageFileName checks a typed name before
 * WriteStageTable writes the text.
 */
#include "screens/editor/editor_save.h"

#include <cstdint>
#include <span>

#include "data/player/save_files.h"
#include "data/tables/stage_parser.h"
#include "kit/sjis.h"
#include "screens/editor/editor_units.h"

namespace {

constexpr const char* kLineEnd = "\r\n";

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// The 13 field rows: table row i, column x is the cell (x, 2(i - 1) + x mod 2).
template <typename CellText>
std::string FieldRows(const BattleMap& map, CellText cell_text) {
    std::string out;
    for (int row = 0; row < kStageFieldRows; ++row) {
        for (int x = 0; x < kStageFieldColumns; ++x) {
            if (x > 0) out += ",";
            const MapCell* cell = map.Cell(x, FieldY(row, 0, x), false);
            // A cell missing from the map or marked void is written as "-1"; the callback only
            // sees real cells.
            out +=
                (cell == nullptr || cell->kind == kCellVoid) ? std::string("-1") : cell_text(*cell);
        }
        out += kLineEnd;
    }
    return out;
}

std::string StoryHeader(const StageDef& stage) {
    std::string exclusions;
    // Indices of the excluded entries, joined by "&": exclusions {false, true, true} give "1&2".
    for (size_t r = 0; r < stage.exclusions.size(); ++r) {
        if (!stage.exclusions[r]) continue;
        if (!exclusions.empty()) exclusions += "&";
        exclusions += std::to_string(r);
    }
    std::string restriction;
    // Restriction 0 writes "only" and 1 writes "rest", each followed by the job numbers:
    // restriction 1 with jobs {3, 7} gives "rest&3&7". Any other value leaves the field empty.
    if (stage.job_restriction == 0 || stage.job_restriction == 1) {
        restriction = stage.job_restriction == 0 ? "only" : "rest";
        for (std::int32_t job : stage.restricted_jobs) restriction += "&" + std::to_string(job);
    }
    // Eight comma-separated fields, in this order.
    return stage.title + "," + stage.place + "," + stage.field_type + "," + stage.music + "," +
           std::to_string(stage.sortie_limit) + "," + std::to_string(stage.reward) + "," +
           exclusions + "," + restriction;
}

}  // namespace

std::optional<std::string> StageFileName(const std::string& typed) {
    if (typed.empty()) return std::nullopt;
    // Character by character: the second byte of a two-byte character may look like "\".
    for (size_t i = 0; i < typed.size();) {
        const auto c = static_cast<unsigned char>(typed[i]);
        if (kit::IsSjisLead(c)) {
            // A lead byte as the last byte would leave a broken character, so the name is refused.
            if (i + 1 >= typed.size()) return std::nullopt;
            i += 2;
            continue;
        }
        if (c == '/' || c == '\\' || c == ':' || IsControl(c)) return std::nullopt;
        ++i;
    }
    // "." and ":" are never the second byte of a two-byte character.
    if (typed.find("..") != std::string::npos) return std::nullopt;
    // "abc" becomes "abc.csv", while "a.csv.bak" is kept as typed because it already contains
    // ".csv".
    if (typed.find(".csv") == std::string::npos) return typed + ".csv";
    return typed;
}

std::string StoryTableText(const BattleState& b) {
    std::string out = b.stage ? StoryHeader(*b.stage) : SJ(",アロック村,平原,enemy,6,100");
    out += kLineEnd;
    // An obstacle or sortie mark wins over an occupant, and an empty ordinary cell is "0".
    out += FieldRows(b.map, [](const MapCell& cell) -> std::string {
        if (cell.kind == kCellObstacle) return "obj";
        if (cell.kind == kCellSortie) return "sort";
        if (cell.occupant != nullptr) return UnitCellText(*cell.occupant);
        return "0";
    });
    return out;
}

std::string FreeTableText(const BattleState& b, const EditorState& e) {
    std::string out = "0,0,0,6,100,1,3,1,3,0";
    out += kLineEnd;
    std::string types;
    // Empty slots are skipped, so the types are packed in slot order. With no type set, the line
    // is empty.
    for (const EnemyTypeSlot& slot : e.types) {
        if (!slot.Set()) continue;
        if (!types.empty()) types += ",";
        types += slot.text;
    }
    out += types + kLineEnd;
    out += FieldRows(b.map, [](const MapCell& cell) -> std::string {
        if (cell.kind == kCellSpawn) return "enem";
        if (cell.kind == kCellSortie) return "sort";
        return "0";
    });
    return out;
}

bool WriteStageTable(const std::string& file_name, const std::string& text) {
    // The file system names files in UTF-8, as the kit does when it opens them.
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                              text.size());
    // Only the name is converted; the table's bytes are written unchanged.
    return WriteFileSafely(kStageTableFolder, kit::ToUtf8(file_name), bytes, RealSaveFileOps());
}
