#include "screens/panels/value_tables.h"

#include "kit/sjis.h"
#include "screens/common/assets.h"
#include "screens/panels/move_diagram.h"
#include "screens/panels/panel_style.h"

using namespace panel;

namespace {

constexpr int kRows = 6;

int IconRow(int y, int i) { return y + 28 + 28 * i; }
// Texts sit a little lower than the 24-pixel icons of their row.
int TextRow(int y, int i) { return y + 31 + 28 * i; }

// A signed value whose "0", being one narrow digit, moves right to line up with the
// digits of the others.
void SignedCell(int x, int y, int value, kit::Color color) {
    Text(value == 0 ? x + 8 : x, y, Signed(value), color);
}

kit::Color PositiveBlue(int value) { return value > 0 ? kBlue : kWhite; }

void ResistanceAndIcons(int x, int y, const AttributeValues& resistances) {
    for (int i = 0; i < kRows; ++i) {
        const int r = resistances[static_cast<size_t>(i)];
        kit::DrawPicture(x + 28, IconRow(y, i), AttributeIcon(i));
        kit::DrawPicture(x + 56, IconRow(y, i), WeaponIcon(i));
        SignedCell(x - 2, TextRow(y, i), r, SignColor(r));
    }
}

// The move pattern as the job's table has it (not turned to the unit's facing) and frame 4
// of the job's picture standing on the diagram's lower edge.
void JobPictures(int x, int y, const BattleUnit& unit) {
    if (!unit.job) {
        DrawMoveDiagram(x + 115, y, CellPattern{});
        return;
    }
    DrawMoveDiagram(x + 115, y, unit.job->move_pattern);
    const SpriteSheet& sprite = unit.job->sprite;
    const int left = x + 125, bottom = y + 172;
    kit::DrawPictureStretched(left, bottom - sprite.display_height, left + sprite.display_width,
                              bottom, sprite.Frame(4));
}

}  // namespace

void DrawJobValueTable(int x, int y, const WeaponValues& level_limits,
                       const AttributeValues& resistances) {
    Icon(x, y, Assets().icon_rs);
    Icon(x + 84, y, Assets().icon_lv);
    ResistanceAndIcons(x, y, resistances);
    for (int i = 0; i < kRows; ++i) {
        const int level = level_limits[static_cast<size_t>(i)];
        Text(x + 90, TextRow(y, i), Format(SJ("%d"), level), PositiveBlue(level));
    }
}

void DrawUnitJobTable(int x, int y, const BattleUnit& unit) {
    DrawJobValueTable(x, y, unit.level_limits, unit.resistances);
    JobPictures(x, y, unit);
}

void DrawUnitCharacterTable(int x, int y, const BattleUnit& unit) {
    Icon(x, y, Assets().icon_rs);
    Icon(x + 84, y, Assets().icon_at);
    ResistanceAndIcons(x, y, unit.resistances);
    for (int i = 0; i < kRows; ++i) {
        const int extra = unit.weapon_bonus[static_cast<size_t>(i)];
        SignedCell(x + 82, TextRow(y, i), extra, PositiveBlue(extra));
    }
    JobPictures(x, y, unit);
}

void DrawEquipTable(int x, int y, const WeaponValues& level_limits,
                    const WeaponValues& extra_damage) {
    Icon(x, y, Assets().icon_lv);
    Icon(x + 56, y, Assets().icon_at);
    for (int i = 0; i < kRows; ++i) {
        const int level = level_limits[static_cast<size_t>(i)];
        const int extra = extra_damage[static_cast<size_t>(i)];
        kit::DrawPicture(x + 28, IconRow(y, i), WeaponIcon(i));
        Text(x + 6, TextRow(y, i), Format(SJ("%d"), level), PositiveBlue(level));
        SignedCell(x + 54, TextRow(y, i), extra, SignColor(extra));
    }
}
