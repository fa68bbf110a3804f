/*
 * Renders the lettering through cairo with two font faces that fontconfig resolves when a
 * Lettering is constructed, and refuses any substitute family. Use sets up a context for unhinted
 * text. Measure and CenteredPath read the text extents after Use, and Label draws the centred path
 * as an outline stroke followed by a fill.
 */
#include "lettering.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <stdexcept>
#include <string>

namespace art {

namespace {

constexpr const char* kFamily = "Klee One";

// Matches the family at a weight and checks that fontconfig did not fall back to
// another face: the lettering must be this one.
cairo_font_face_t* OpenFace(int weight) {
    FcPattern* want = FcPatternCreate();
    FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFamily));
    FcPatternAddInteger(want, FC_WEIGHT, weight);
    // The substitution steps fill in defaults so that FcFontMatch compares a complete pattern.
    FcConfigSubstitute(nullptr, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, want, &result);
    FcPatternDestroy(want);
    if (!found) throw std::runtime_error("fontconfig finds no font for \"Klee One\"");
    FcChar8* family = nullptr;
    bool ok = false;
    // A matched font can list several family names, so each one is checked against the wanted
    // family.
    for (int i = 0; FcPatternGetString(found, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
        if (std::string(reinterpret_cast<const char*>(family)) == kFamily) ok = true;
    }
    if (!ok) {
        FcPatternDestroy(found);
        throw std::runtime_error("the font \"Klee One\" (Debian package fonts-klee) is missing");
    }
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(found);
    // cairo_ft_font_face_create_for_pattern takes its own reference to the pattern.
    FcPatternDestroy(found);  // the face keeps its own reference
    return face;
}

}  // namespace

Lettering::Lettering() {
    regular_ = OpenFace(FC_WEIGHT_REGULAR);
    // A constructor that throws never runs the destructor, so this catch releases the regular face
    // before rethrowing.
    try {
        bold_ = OpenFace(FC_WEIGHT_DEMIBOLD);
    } catch (...) {
        cairo_font_face_destroy(regular_);
        throw;
    }
}

Lettering::~Lettering() {
    cairo_font_face_destroy(bold_);
    cairo_font_face_destroy(regular_);
}

void Lettering::ReleaseCaches() {
    cairo_debug_reset_static_data();
    FcFini();
}

void Lettering::Use(cairo_t* cr, double size, bool bold) const {
    cairo_set_font_face(cr, bold ? bold_ : regular_);
    cairo_set_font_size(cr, size);
    // The context keeps a copy of the options, so the options object is freed straight away.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

void Lettering::Measure(cairo_t* cr, std::string_view utf8, double size, bool bold, double& width,
                        double& height) const {
    // The text is copied because a string_view need not end in a null, which cairo requires.
    const std::string text(utf8);
    Use(cr, size, bold);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    width = ext.width;
    height = ext.height;
}

void Lettering::CenteredPath(cairo_t* cr, std::string_view utf8, double cx, double cy, double size,
                             bool bold) const {
    const std::string text(utf8);
    Use(cr, size, bold);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // Subtracting the bearings moves the ink box, not the origin, onto the centre. With cx = 100,
    // width 40 and x_bearing 2, the pen starts at 78 and the ink spans 80 to 120.
    cairo_move_to(cr, cx - ext.x_bearing - ext.width / 2, cy - ext.y_bearing - ext.height / 2);
    cairo_text_path(cr, text.c_str());
}

void Lettering::Label(cairo_t* cr, std::string_view utf8, double cx, double cy, double size,
                      Rgb fill, Rgb outline, double outline_width, bool bold) const {
    cairo_save(cr);
    cairo_new_path(cr);
    CenteredPath(cr, utf8, cx, cy, size, bold);
    // The stroke goes first and the fill covers its inner half, so outline_width / 2 of outline
    // shows outside the glyphs.
    if (outline_width > 0) {
        SetColor(cr, outline);
        cairo_set_line_width(cr, outline_width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    SetColor(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace art
