// A cairo image surface with its drawing context, the colour type and the small drawing
// helpers every picture module shares.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace art {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb Hex(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}
// a + (b - a) * t per channel.
Rgb Mix(Rgb a, Rgb b, double t);
// Hue, saturation and value each in 0..1.
Rgb Hsv(double h, double s, double v);
// Towards white (amount > 0) or black (amount < 0), amount in -1..1.
Rgb Shade(Rgb c, double amount);

// An ARGB32 (premultiplied) image with its cairo context; transparent when created.
class Canvas {
  public:
    // `opaque`: a picture without transparency (field grounds, maps, backgrounds).
    Canvas(int width, int height, bool opaque = false);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Direct pixel access: call BeginPixels before touching Row() and EndPixels after.
    void BeginPixels();
    void EndPixels();
    std::uint32_t* Row(int y);

    // Writers; both throw std::runtime_error on failure and create the parent folder.
    // An opaque canvas is written as RGB without an alpha channel.
    void SavePng(const std::filesystem::path& path) const;
    // JPEG drops the alpha: the picture should be opaque.
    void SaveJpeg(const std::filesystem::path& path, int quality = 92) const;

  private:
    int width_;
    int height_;
    bool opaque_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Packs a colour with alpha into a premultiplied ARGB32 pixel.
std::uint32_t PackPixel(Rgb c, double alpha);
// Unpacks a premultiplied pixel (colour un-premultiplied; black when fully transparent).
void UnpackPixel(std::uint32_t p, Rgb& c, double& alpha);

// ---- Path and paint helpers ----------------------------------------------------------

void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
// Fills the current path with `fill`, then strokes it with `line` of width `width`;
// the path is consumed.
void FillStroke(cairo_t* cr, Rgb fill, Rgb line, double width, double fill_alpha = 1.0,
                double line_alpha = 1.0);
// A vertical linear gradient from `top` at y0 to `bottom` at y1 as the source.
void VerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom,
                      double top_alpha = 1.0, double bottom_alpha = 1.0);
// A radial gradient as the source, from `inner` at r0 to `outer` at r1.
void RadialGradient(cairo_t* cr, double cx, double cy, double r0, double r1, Rgb inner, Rgb outer,
                    double inner_alpha = 1.0, double outer_alpha = 1.0);
// A soft round glow: a radial fade from `alpha` at the centre to nothing at `radius`.
void Glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A closed smooth curve through the points (a Catmull-Rom spline).
void SmoothClosed(cairo_t* cr, const double* xy, int count);

// Grain over the whole canvas: each pixel's colour moves by up to +-amount (0..1),
// deterministically from `seed`. Alpha is kept.
void AddGrain(Canvas& canvas, double amount, std::uint32_t seed);
// Darkens the borders of an opaque picture.
void Vignette(Canvas& canvas, double strength);

}  // namespace art
