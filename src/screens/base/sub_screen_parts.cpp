/*
 * Collects small helpers the base screens share: hit-testing a list row and drawing sprites from
 * frame 4 of their sheet at display size. It also falls back to a blank icon for unknown weapon
 * kinds, looks up explanation texts by number and plays effects on the second channel.
 */
#include "screens/base/sub_screen_parts.h"

#include "data/tables/database.h"
#include "rules/scenario/global_state.h"
#include "screens/common/assets.h"
#include "screens/common/sound_manager.h"
#include "screens/panels/panel_style.h"

void HoverListRow(SubScreenState& menu, int left, int top, int width, int rows) {
    int column = -1, row = -1;
    ListHit(Global().mouse, left, top, width, 28, column, row);
    menu.hovered_column = column;
    // Only column 0 counts. For example, with rows 12 a hit on row 12 gives -1, as does any hit
    // outside the column.
    menu.hovered_row = column == 0 && row >= 0 && row < rows ? row : -1;
}

void DrawStandingPicture(int left, int bottom, const SpriteSheet& sheet) {
    kit::DrawPictureStretched(left, bottom - sheet.display_height, left + sheet.display_width,
                              bottom, sheet.Frame(4));
}

int DrawPictureCentredOn(int left, int middle, const SpriteSheet& sheet) {
    // For example, a display_height of 40 centred on middle 400 spans y 380 to 420.
    const int top = middle - sheet.display_height / 2;
    kit::DrawPictureStretched(left, top, left + sheet.display_width, top + sheet.display_height,
                              sheet.Frame(4));
    return sheet.display_width;
}

kit::Handle WeaponIconOrBlank(int kind) {
    if (kind < 0 || kind >= kWeaponKinds) return Assets().icon_blank.Frame(0);
    return panel::WeaponIcon(kind);
}

namespace {

const std::string& Explanation(const std::array<std::string, kTableSize>& texts, int number) {
    static const std::string none;
    // An out-of-range number gets a shared empty string, so callers may keep the returned
    // reference.
    if (number < 0 || number >= kTableSize) return none;
    return texts[static_cast<size_t>(number)];
}

}  // namespace

const std::string& JobExplanation(const JobDef& job) {
    return Explanation(Db().job_explanations, job.number);
}

const std::string& AttackExplanation(const AttackDef& attack) {
    return Explanation(Db().attack_explanations, attack.number);
}

void PlayEffect(const char* name) { Sounds().PlaySound(name, kChannelSecond, false); }
