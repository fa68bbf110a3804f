/*
 * Prepares a windowless battle: the shared assets get four fonts of 12, 16, 20 and 28 points and
 * solid-colour PNGs written to disk and set on their sheets, the content gets two persons, one job
 * with a six-frame sprite and two attacks, and an Arena with a BattleDisplay on the "plain" field
 * is built over them. Draw and Step then run one frame each and hand back that frame's logged draw
 * calls. Texts are logged in SJIS, so the text lookups convert their UTF-8 argument before
 * comparing. The display is torn down before the arena whose BattleState it was built from.
 */
#include "screens/battle/display_fixture.h"

#include "kit/image_header.h"
#include "kit/sjis.h"
#include "rules/scenario/global_state.h"
#include "screens/common/assets.h"

using namespace battle_test;

namespace display_test {

namespace {

// Keeps the size beside the handle, so tests can compare a font's size with the text boxes the
// content checker uses.
GameFont Font(int size) { return {kit::CreateFont("font", size, 5), size}; }

// Writes a grey w × h PNG to path and sets it on the sheet as one frame; the job sprite below
// passes 6, 1 for a strip of six 32-pixel frames.
void Picture(SpriteSheet& sheet, const std::string& path, int w, int h) {
    WriteFile(path, kit::EncodeSolidPng(w, h, 0x808080));
    sheet.Set(path, 1, 1, false);
}

}  // namespace

DisplayFixture::DisplayFixture() {
    GameAssets& a = Assets();
    a.small = Font(12);
    a.medium = Font(16);
    a.main = Font(20);
    a.large = Font(28);
    FieldType& plain = a.field_types["plain"];
    plain.name = "plain";
    plain.grid = kGridColour;
    // 700 × 500; the frame test expects this background at (50, 50).
    Picture(plain.background, "map/plain.png", 700, 500);
    Picture(plain.obstacle, "ob/plain.png", 40, 30);
    for (int i = 0; i < 5; ++i)
        Picture(a.command_icons[size_t(i)], "ic/co_" + std::to_string(i) + ".png", 16, 16);
    Picture(a.battle_cursor, "ic/pointer.png", 16, 16);
    Picture(a.select_bar, "ic/sel.png", 102, 15);
    // Only the select bar and the two shields are loaded here; the other sheets are only set.
    a.select_bar.Load();
    for (int i = 0; i < 2; ++i) {
        Picture(a.shields[size_t(i)], "ic/shield_" + std::to_string(i) + ".png", 24, 24);
        a.shields[size_t(i)].Load();
    }
    // These ratio pictures are only written to disk; no sheet is set for them here.
    for (const char* name : {"max", "mid", "hlf", "qtr"})
        WriteFile(std::string("data/graph/ratio/ratio_") + name + ".png",
                  kit::EncodeSolidPng(90, 90, 0x2F7CF0));

    AddPerson(0, 10);
    AddPerson(1, 20, 2);
    JobDef& job = AddJob(0, 40, 10, 3, 2, 1, Ring(1, 2));
    // A strip of six 32 × 32 frames, drawn at 64 × 64; the frame test expects a unit picture 64
    // high and shifted left by half of 64.
    WriteFile("ch/jb_0.png", kit::EncodeSolidPng(6 * 32, 32, 0x808080));
    job.sprite.Set("ch/jb_0.png", 6, 1, true);
    job.sprite.display_width = 64;
    job.sprite.display_height = 64;
    AddAttack(0, 12, 3, 2, Ring(1, 3));
    AddAttack(1, 9, 4, 1, Ring(2, 4), Hexagon(1));
    // The arena must exist before B() is used; the field type is set before the display is built
    // on B().
    arena_ = std::make_unique<Arena>();
    B().field_type = "plain";
    display_ = std::make_unique<BattleDisplay>(B());
    display_->LoadScenePictures();
    display_->LoadBattlePictures();
}

// The display goes first, so it never outlasts the BattleState owned by the arena it was built
// from.
DisplayFixture::~DisplayFixture() {
    display_.reset();
    arena_.reset();
}

// ClearScreen closes the frame, so LastFrame returns the calls of the frame just drawn.
const std::vector<kit::DrawCall>& DisplayFixture::Draw() {
    display_->Draw();
    kit::ClearScreen();
    return game_.Log().LastFrame();
}

// Input set on the arena counts for this one update only; resetting it after the draw keeps a
// click from being seen again by the next Step.
const std::vector<kit::DrawCall>& DisplayFixture::Step() {
    B().Update();
    const auto& calls = Draw();
    A().ResetInput();
    return calls;
}

std::vector<kit::DrawCall> DisplayFixture::Only(const std::vector<kit::DrawCall>& calls,
                                                Kind kind) {
    std::vector<kit::DrawCall> out;
    for (const auto& c : calls)
        if (c.kind == kind) out.push_back(c);
    return out;
}

const kit::DrawCall* DisplayFixture::FindText(const std::vector<kit::DrawCall>& calls,
                                              std::string_view utf8) {
    // A missing text (-1) gives nullptr.
    const int i = IndexOfText(calls, utf8);
    return i < 0 ? nullptr : &calls[static_cast<size_t>(i)];
}

int DisplayFixture::IndexOfText(const std::vector<kit::DrawCall>& calls, std::string_view utf8) {
    // The UTF-8 text is converted once, and the first text call with the same SJIS bytes wins.
    const std::string sjis = kit::ToSjis(utf8);
    for (size_t i = 0; i < calls.size(); ++i)
        if (calls[i].kind == Kind::Text && calls[i].text == sjis) return static_cast<int>(i);
    return -1;
}

}  // namespace display_test
