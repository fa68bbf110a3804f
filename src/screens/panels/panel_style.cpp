/*
 * Implements the shared panel helpers, which all draw or measure with the medium font from the
 * asset tables.
 */
#include "screens/panels/panel_style.h"

#include <algorithm>

#include "kit/sjis.h"
#include "screens/common/assets.h"

namespace panel {

void Text(int x, int y, std::string_view text_sjis, kit::Color color) {
    kit::DrawText(x, y, text_sjis, color, Assets().medium.handle);
}

// The size of the medium font, which ColonGap and LabelGap are scaled from.
int FontHeight() { return Assets().medium.size; }

int Beside(int left_x, const std::string& left_sjis, int layout_x, int gap) {
    const int end = left_x + Assets().Width(left_sjis, Assets().medium);
    // For example, a label at 100 that is 48 wide, with layout x 141 and gap -4, gives max(141,
    // 144) = 144.
    return std::max(layout_x, end + gap);
}

std::string Signed(int value) {
    if (value > 0) return Format(SJ("+%d"), value);
    // Widened first, so that the most negative int has a magnitude too.
    if (value < 0) return Format(SJ("－%lld"), -static_cast<long long>(value));
    return "0";
}

kit::Color SignColor(int value) {
    if (value > 0) return kBlue;
    if (value < 0) return kPink;
    return kWhite;
}

namespace {

template <typename Icons>
kit::Handle IconOf(const Icons& icons, int index) {
    // An index outside the loaded sheets gives the no-handle value instead of indexing past the
    // table.
    if (index < 0 || index >= static_cast<int>(icons.size())) return kit::kNoHandle;
    return icons[static_cast<size_t>(index)].Frame(0);
}

}  // namespace

kit::Handle WeaponIcon(int kind) { return IconOf(Assets().weapon_icons, kind); }
kit::Handle AttributeIcon(int attribute) { return IconOf(Assets().attribute_icons, attribute); }

void Icon(int x, int y, const SpriteSheet& sheet) { kit::DrawPicture(x, y, sheet.Frame(0)); }

}  // namespace panel
