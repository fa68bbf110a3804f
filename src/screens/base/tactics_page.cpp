/*
 * Lays out the guide's pages: a Page keeps the running y of the right window, moving it down by a
 * fixed height per section and by LineHeight per line, while Mark frames illustrations and ApGauge
 * and FieldUnit draw a unit the way the field shows it. Layout reads the font sizes from the
 * shared assets at each call.
 */
#include "screens/base/tactics_page.h"

#include <algorithm>

#include "data/player/player_data.h"
#include "kit/sjis.h"
#include "screens/common/assets.h"
#include "screens/panels/hexagon.h"
#include "screens/panels/panel_style.h"

namespace guide {

namespace {

constexpr int kSectionHeight = 30;
constexpr int kSectionGap = 6;
constexpr int kPictureWidth = 28;  // a 24-pixel icon or swatch and a small gap

constexpr int kBoxWidth = 7;
constexpr int kBoxHeight = 12;
constexpr int kBoxGap = 1;

constexpr kit::Color kGaugeCurrent = 0xFF0000;
constexpr kit::Color kGaugeEmpty = 0xBFBFBF;
constexpr kit::Color kGaugeCost = 0x8A2BE2;
constexpr kit::Color kGaugeRegain = 0x00FFFF;

}  // namespace

int LineHeight() { return Assets().medium.size + 6; }

void Page::Section(const char* number, const char* heading) {
    // The gap goes only between sections, so the first section starts right at the page's top y of
    // 22.
    if (!first_) y_ += kSectionGap;
    first_ = false;
    const GameAssets& a = Assets();
    // Centres the main-font heading on the large number's row: with a large size of 24 and a main
    // size of 16 the heading sits 4 pixels lower.
    const int heading_y = y_ + (a.large.size - a.main.size) / 2;
    kit::DrawText(kNumberX, y_, SJ(number), panel::kGold, a.large.handle);
    kit::DrawText(kHeadingX, heading_y, SJ(heading), panel::kWhite, a.main.handle);
    y_ += kSectionHeight;
}

void Page::Line(const char* text, kit::Color color, int x) {
    panel::Text(x, y_, SJ(text), color);
    y_ += LineHeight();
}

void Page::Label(const char* label, const char* description, int description_x) {
    panel::Text(kNumberX, y_, SJ(label), panel::kCyan);
    Line(description, panel::kWhite, description_x);
}

void Page::AfterPicture(const char* text, kit::Color color) {
    Line(text, color, kNumberX + kPictureWidth);
}

void Page::AfterIcon(kit::Handle icon, const char* text, kit::Color color) {
    // Shrunk so that the icons of consecutive lines do not overlap.
    const int size = LineHeight() - 2;
    // Centres the icon on the text: with a medium size of 16 the line is 22 high, the icon 20 and
    // its top 2 pixels above y_.
    const int top = y_ + (Assets().medium.size - size) / 2;
    kit::DrawPictureStretched(kNumberX, top, kNumberX + size, top + size, icon);
    AfterPicture(text, color);
}

void Mark(int x1, int y1, int x2, int y2, const char* number, int number_x, int number_y) {
    kit::DrawBox(x1, y1, x2, y2, kFrameRed, false);
    kit::DrawBox(x1 + 1, y1 + 1, x2 - 1, y2 - 1, kFrameRed, false);
    // In the main font: large enough to match the section, small enough to stay in a
    // corner of the panels it frames.
    kit::DrawText(number_x, number_y, SJ(number), kFrameRed, Assets().main.handle);
}

void Mark(int x1, int y1, int x2, int y2, const char* number) {
    const int width = kit::TextWidth(SJ(number), Assets().main.handle);
    // Puts the number inside the top-right corner, 3 pixels in from the frame on both sides.
    Mark(x1, y1, x2, y2, number, x2 - 3 - width, y1 + 3);
}

const BattleUnit* FirstMember() {
    for (const BattleUnit& member : Player().party)
        if (!member.Empty()) return &member;
    return nullptr;
}

void ApGauge(int x, int y, int max_ap, int ap, int cost, int ap_plus) {
    max_ap = std::clamp(max_ap, 0, 40);
    ap = std::clamp(ap, 0, max_ap);
    // A negative cost, or one above the current AP, shows no violet boxes.
    const bool cost_shown = cost >= 0 && cost <= ap;
    const int paid = cost_shown ? cost : 0;
    // Example: max 10, AP 6, cost 2, AP+ 5 gives paid 2 and regain min(4, 3) = 3, so boxes 0-3 are
    // red, 4-5 violet, 6-8 cyan and 9 grey.
    const int regain = std::clamp(std::min(max_ap - ap, ap_plus - paid), 0, max_ap);
    for (int i = 0; i < max_ap; ++i) {
        kit::Color color = kGaugeEmpty;
        if (i < ap)
            color = i >= ap - paid ? kGaugeCost : kGaugeCurrent;
        else if (i < ap + regain)
            color = kGaugeRegain;
        const int bx = x + i * (kBoxWidth + kBoxGap);
        kit::DrawBox(bx, y, bx + kBoxWidth, y + kBoxHeight, color, true);
        kit::DrawBox(bx, y, bx + kBoxWidth, y + kBoxHeight, 0x000000, false);
    }
}

void FieldUnit(const BattleUnit& unit, int px, int py, int ap, int cost) {
    DrawFilledHexagon(px, py, 28, 0x2F4F2F, 2.0, 160);
    DrawHexagonOutline(px, py, 28, 0x7FFF7F, kHexAllEdges, 1, 2.0);
    if (unit.images) {
        // Facing down the field, toward the player.
        const SpriteSheet& sheet = *unit.images;
        // Centres the sprite on the cell and stands its feet 3 pixels below the cell's centre.
        const int left = px - sheet.display_width / 2, bottom = py + 3;
        kit::DrawPictureStretched(left, bottom - sheet.display_height, left + sheet.display_width,
                                  bottom, sheet.Frame(3));
    }
    const GameAssets& a = Assets();
    const std::string number = panel::Format(SJ("%d"), ap);
    // Right-aligns the AP number 30 pixels left of the centre, vertically centred on it.
    kit::DrawText(px - 30 - kit::TextWidth(number, a.main.handle), py - a.main.size / 2, number,
                  SideColor(kSideParty), a.main.handle);
    const int width = unit.max_ap * (kBoxWidth + kBoxGap);
    // Centres the gauge under the cell at 8 pixels per point of maximum AP.
    ApGauge(px - width / 2, py + 16, unit.max_ap, ap, cost, unit.ap_plus);
}

}  // namespace guide
