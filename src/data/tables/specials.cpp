/*
 * Decodes special-ability codes into kinds and levels, builds the labels the panels show, and
 * loads the name tables.
 */
#include "data/tables/specials.h"

#include "data/text/csv_grid.h"
#include "kit/sjis.h"

int SpecialKind(SpecialCode code) {
    if (code < 0) return -1;
    // For example, 7 gives kind 7 and 42 gives kind 4.
    return code < 10 ? code : code / 10;
}

bool HasSpecial(const SpecialCodes& codes, int kind) {
    for (SpecialCode code : codes)
        if ((code >= 30 ? code / 10 : code) == kind) return true;
    return false;
}

int SpecialLevel(const SpecialCodes& codes, int kind) {
    if (kind < 3) return 0;
    for (SpecialCode code : codes)
        if (code > 10 * kind && code < 10 * kind + 10) return code % 10;
    return 0;
}

std::string SpecialLabel(SpecialCode code, std::span<const SpecialDef> table) {
    if (code == -1) return SJ("・――――");
    std::string label = SJ("・");
    const int kind = SpecialKind(code);
    if (kind >= 0 && kind < static_cast<int>(table.size()))
        label += table[static_cast<size_t>(kind)].name;
    // For example, 42 appends the digit 2, while 40 and codes below 10 add no digit.
    if (code >= 10 && code % 10 != 0) label += static_cast<char>('0' + code % 10);
    return label;
}

void LoadSpecialTable(const std::string& path, std::span<SpecialDef> table) {
    const CsvGrid grid = CsvGrid::Read(path);
    for (size_t k = 0; k < table.size(); ++k) {
        const int row = static_cast<int>(k);
        // Row k of the file names kind k.
        table[k] = {grid.Text(row, 0), grid.Text(row, 1)};
    }
}
