// The shipped texts drawn in fixed boxes, measured in the font they are drawn with: the
// defeat screen's advice, stage synopses, hints and titles, attack and job explanations
// and the credits. Every line must end inside its box and every text must fit above the
// box's bottom; a text drawn in several places must fit the tightest of them.
#include <algorithm>
#include <filesystem>
#include <vector>

#include "data/text/csv_grid.h"
#include "data/tables/stage_loader.h"
#include "data/text/text_file.h"
#include "kit/sjis.h"
#include "data/text/text_list.h"
#include "text_fit.h"

namespace {

struct TextFolder {
    const char* folder;
    std::vector<const TextBox*> boxes;
};

const std::vector<TextFolder>& TextFolders() {
    static const std::vector<TextFolder> folders = {
        {"data/exp/tp", {&text_box::kDefeatAdvice}},
        {"data/exp/sn", {&text_box::kStagePanelPage, &text_box::kSaveSlotSynopsis}},
        {"data/exp/st", {&text_box::kStagePanelPage}},
        {"data/exp/at", {&text_box::kAttackEditExplanation, &text_box::kAttackListExplanation}},
        {"data/exp/jb", {&text_box::kJobEditExplanation, &text_box::kJobListExplanation}},
        {"data/exp/ed", {&text_box::kCredits}},
    };
    return folders;
}

std::vector<std::string> TextFiles(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            paths.push_back(folder + "/" + entry.path().filename().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

// One text file, read as the game reads it (carriage returns dropped, one final line feed
// dropped); its line i is the file's line i + 1.
void CheckTextFile(CheckContext& c, const std::string& path,
                   const std::vector<const TextBox*>& boxes) {
    const std::string text = ReadTextFile(path);
    if (text.empty()) return;
    const std::vector<std::string> lines = Split(text, "\n").Items();
    for (size_t i = 0; i < lines.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        for (const TextBox* box : boxes) {
            const std::string past = PastRightEdge(c, *box, lines[i], box->x);
            if (!past.empty()) {
                c.LineError(path, line, past);
                break;  // the tightest box is enough
            }
        }
    }
    for (const TextBox* box : boxes) {
        if (box->bottom == 0) continue;
        const size_t fitting = static_cast<size_t>((box->bottom - box->y) / box->font_size);
        if (lines.size() <= fitting) continue;
        const int line = static_cast<int>(fitting) + 1;
        c.LineError(path, line,
                    std::to_string(lines.size()) + " lines from y " + std::to_string(box->y) +
                        ", " + std::to_string(box->font_size) + " px apart: line " +
                        std::to_string(line) + " reaches y " +
                        std::to_string(box->y + line * box->font_size) + ", below the bottom of " +
                        box->name + " (y " + std::to_string(box->bottom) + ")");
        break;
    }
}

// The chapter line the stage panel and the save screen show for a story or extra table.
void CheckStageTitle(CheckContext& c, const std::string& path, const std::string& heading) {
    const CsvGrid grid = CsvGrid::Read(path);
    if (!grid.Loaded() || grid.Text(0, 0).empty()) return;
    const std::string line = heading + SJ("「") + grid.Text(0, 0) + SJ("」");
    for (const TextBox* box : {&text_box::kStagePanelTitle, &text_box::kSaveSlotTitle}) {
        const std::string past = PastRightEdge(c, *box, line, box->x);
        if (!past.empty()) {
            c.Error(path, 0, 0, "title: " + past);
            return;
        }
    }
}

void CheckStageTitles(CheckContext& c) {
    for (int s = 0; s <= 49; ++s)
        for (int d = 0; d < 3; ++d)
            for (int v = 0; v < 2; ++v)
                CheckStageTitle(c, StageTablePath(StageKey(s, d, v)),
                                SJ("第") + std::to_string(s + 1) + SJ("話"));
    for (int e = 2000; e <= 2019; ++e)
        CheckStageTitle(c, StageTablePath(std::to_string(e)), "ex." + std::to_string(e - 1999));
}

}  // namespace

std::string PastRightEdge(const CheckContext& c, const TextBox& box, std::string_view line, int x) {
    if (!c.CanMeasure()) return "";
    const int width = c.Width(line, box.font_size);
    if (x + width <= box.right) return "";
    return "\"" + kit::ToUtf8(line) + "\" is " + std::to_string(width) + " px wide from x " +
           std::to_string(x) + ": it ends at x " + std::to_string(x + width) + ", " +
           std::to_string(x + width - box.right) + " px past the right edge of " + box.name +
           " (x " + std::to_string(box.right) + ")";
}

void CheckTextWidths(CheckContext& context) {
    if (!context.CanMeasure()) return;
    for (const TextFolder& folder : TextFolders())
        for (const std::string& path : TextFiles(folder.folder))
            CheckTextFile(context, path, folder.boxes);
    CheckStageTitles(context);
}
