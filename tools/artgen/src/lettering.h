// Japanese lettering on pictures, in the textbook-style face "Klee One" found through
// fontconfig.
#pragma once

#include <cairo.h>

#include <string_view>

#include "canvas.h"

namespace art {

// The two weights of the face, opened once and shared by every drawing thread.
class Lettering {
  public:
    // Throws std::runtime_error when fontconfig cannot find the face.
    Lettering();
    ~Lettering();
    Lettering(const Lettering&) = delete;
    Lettering& operator=(const Lettering&) = delete;

    cairo_font_face_t* regular() const { return regular_; }
    cairo_font_face_t* bold() const { return bold_; }

    // Selects the face at `size` px on the context, with outlines that are not hinted so
    // the shapes are the same at every position.
    void Use(cairo_t* cr, double size, bool bold) const;
    // Adds the text's outline to the current path with the ink box centred on (cx, cy).
    void CenteredPath(cairo_t* cr, std::string_view utf8, double cx, double cy, double size,
                      bool bold) const;
    // Text centred on (cx, cy): a dark outline of `outline_width` under a `fill`.
    void Label(cairo_t* cr, std::string_view utf8, double cx, double cy, double size, Rgb fill,
               Rgb outline, double outline_width, bool bold = true) const;
    // The ink width and height of the text at `size`.
    void Measure(cairo_t* cr, std::string_view utf8, double size, bool bold, double& width,
                 double& height) const;

    // Frees the font caches of cairo and fontconfig; only after every Lettering and
    // every cairo context is gone (at the end of the program, so leak checkers stay quiet).
    static void ReleaseCaches();

  private:
    cairo_font_face_t* regular_ = nullptr;
    cairo_font_face_t* bold_ = nullptr;
};

}  // namespace art
