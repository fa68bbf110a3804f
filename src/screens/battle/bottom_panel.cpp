// The bottom panel: a summary box per side, or the shown unit's face, status and attack
// or unit view.
#include "kit/sjis.h"
#include "screens/battle/display_parts.h"
#include "screens/battle/display_style.h"
#include "screens/common/window_frame.h"
#include "screens/panels/attack_panel.h"
#include "screens/panels/unit_status_panel.h"
#include "screens/panels/value_tables.h"

namespace battle_display {

// The ratio is a percentage. Exactly 100 gets the full picture, 50 up to just under 100 gets the
// middle one, 25 up to just under 50 gets the half one, and anything lower, including negatives,
// gets the quarter. For example, 49.9 gives kRatioHalf.
int StrengthPictureFor(double ratio) {
    if (ratio == 100.0) return kRatioMax;
    if (ratio >= 50.0) return kRatioMid;
    if (ratio >= 25.0) return kRatioHalf;
    return kRatioQuarter;
}

// The priority is the hovered unit first, then the acting unit outside the command phase (which
// may be null), and only in the command phase the party unit pointed at in the side panel.
BattleUnit* UnitToShow(const BattleState& b, BattleUnit* pointed_in_side_panel) {
    if (b.hovered != nullptr) return b.hovered;
    if (b.phase != kPhaseCommand) return b.acting;
    return pointed_in_side_panel;
}

bool ShowsAttackDetails(const BattleState& b, const BattleUnit& shown) {
    // A computer attack counts as shown only in the combined computer-attack phase, while an
    // animation runs and the effect step is -1. Outside that case, the attack command must be
    // current.
    const bool computer_attack_shown =
        b.phase == kPhaseComputer + kPhaseAttack && b.animation && b.effect.step == -1;
    if (!computer_attack_shown && b.command != kCommandAttack) return false;
    const bool only_hovered = &shown == b.hovered && b.acting != nullptr && b.acting != &shown;
    // The shown unit gets its unit view instead when it is merely hovered while another unit acts,
    // or when the difficulty is non-zero and it is not on the party's side.
    const bool hidden = b.player.difficulty != 0 && shown.side != kSideParty;
    return !only_hovered && !hidden;
}

namespace {

void DrawSideSummaries(FrameContext& f) {
    const GameFont& font = MainFont();
    int k = 0;
    for (int s = 0; s < kSides; ++s) {
        const SideTotals& t = f.b.sides[static_cast<size_t>(s)];
        // Sides that started with no units get no box. Because k counts only drawn boxes, the
        // boxes pack to the left: if side 0 is skipped, side 1 is drawn at left 20.
        if (t.start <= 0) continue;
        const int left = 20 + 190 * k;
        const kit::Color colour = SideColor(s);
        DrawWindowFrame(left, 365, 180, 210);
        Text(25 + 190 * k, 390, Format(SJ("総数: %d/%d"), t.live, t.start), colour, font);
        Text(25 + 190 * k, 418, Format(SJ("HP: %d/%d"), t.hp, t.max_hp), colour, font);
        // The gauge centre sits 90 pixels into the 180-wide box (20 + 190k + 90).
        const int cx = 110 + 190 * k, cy = 502;
        const SpriteSheet& picture =
            f.ratio_pictures[static_cast<size_t>(StrengthPictureFor(t.ratio))];
        kit::DrawCircleGauge(cx, cy, t.ratio, picture.Frame(0));
        // The grey 7-pixel ring is drawn first so the 3-pixel white ring lands on top of it as a
        // border.
        kit::DrawCircle(cx, cy, 45, 0xBFBFBF, false, 7);
        kit::DrawCircle(cx, cy, 45, 0xFFFFFF, false, 3);
        ++k;
    }
}

void DrawShownUnit(FrameContext& f, const BattleUnit& unit) {
    const BattleState& b = f.b;
    DrawUnitPortrait(unit);
    if (ShowsAttackDetails(b, unit)) {
        DrawUnitAttackPanel(503, 365, unit);
    } else {
        DrawUnitCharacterTable(513, 365, unit);
    }
}

// The unit panel's attack rows answer clicks while an attack is chosen.
void DrawAttackRowBar(FrameContext& f) {
    const BattleState& b = f.b;
    if (b.phase != kPhaseGiving || b.command != kCommandAttack) return;
    const int font_height = MediumFont().size;
    int column = -1, row = -1;
    // Shifting the hit area up by half the gap between 24 and the font height lines it up with the
    // text. For example, a 16-pixel font starts it at 394.
    ListHit(f.mouse, 332, 398 - (24 - font_height) / 2, 165, 26, column, row);
    if (row >= 0 && row <= 2) Picture(332, 398 + 28 * row, Assets().select_bar);
}

}  // namespace

void DrawUnitPortrait(const BattleUnit& unit) {
    DrawWindowFrame(20, 365, 196, 196);
    // A person's face takes precedence over the unit's own. Both 0 and kNoHandle mean no face, and
    // then the face background is skipped as well.
    const kit::Handle face = unit.person ? unit.person->face : unit.face;
    if (face != 0 && face != kit::kNoHandle) {
        Picture(22, 367, Assets().face_back);
        kit::DrawPicture(22, 367, face);
    }
    Text(20, 562, unit.name + "/" + unit.job_name, kWhite, MediumFont());
    DrawUnitStatusPanel(222, 370, unit);
}

void DrawBottomPanel(FrameContext& f) {
    DrawWindowFrame(15, 360, 770, 225);
    BattleUnit* shown = UnitToShow(f.b, f.side_pointed);
    if (shown == nullptr || shown->Empty()) {
        DrawSideSummaries(f);
    } else {
        DrawShownUnit(f, *shown);
    }
    // The bar is drawn after either content, so it lies over the attack panel's rows.
    DrawAttackRowBar(f);
}

}  // namespace battle_display
