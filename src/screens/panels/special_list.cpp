/*
 * Draws one line per special code, with row i at y + 20 * i, grey for an empty code (-1) and cyan
 * for any other code.
 */
#include "screens/panels/special_list.h"

#include "screens/panels/panel_style.h"

void DrawSpecialList(int x, int y, const SpecialCodes& codes, std::span<const SpecialDef> table) {
    for (size_t i = 0; i < codes.size(); ++i) {
        const SpecialCode code = codes[i];
        panel::Text(x, y + 20 * static_cast<int>(i), SpecialLabel(code, table),
                    code == -1 ? panel::kGrey : panel::kCyan);
    }
}
