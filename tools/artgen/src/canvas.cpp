/*
 * Implements the shared colour maths, the Canvas that owns a cairo ARGB32 surface and its drawing
 * context, the PNG and JPEG writers, and the path and paint helpers the picture modules call.
 * Pixels on the surface are premultiplied. PackPixel and UnpackPixel convert between that form and
 * a straight Rgb plus alpha, and AddGrain uses both between BeginPixels and EndPixels so that
 * cairo and the direct writes agree on the memory. Both writers flush the surface and encode the
 * whole image into memory first. Only after that do they create the parent folder and write the
 * file, so an encoding failure leaves no file behind.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

// After <cstdio>: the library header needs FILE.
#include <jpeglib.h>
#include <png.h>

#include "noise.h"

namespace art {

// t is not clamped: 0 gives a, 1 gives b, 0.5 the midpoint, and values past 1 overshoot beyond b.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The hue wraps by subtracting its floor, so 1.25 and -0.75 both act as 0.25; it is then spread
// over six sectors of 60 degrees. Example: h 0.5, s 1, v 1 gives h 3.0, sector 3, f 0, so {p, q,
// v} = {0, 1, 1}, cyan.
Rgb Hsv(double h, double s, double v) {
    h = (h - std::floor(h)) * 6;
    // A tiny negative hue such as -1e-20 wraps to exactly 1.0, which makes h 6; the % 6 turns that
    // into sector 0 with f 0, that is red.
    const int i = static_cast<int>(h) % 6;
    const double f = h - std::floor(h);
    const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            // Sector 5, magenta back towards red.
            return {v, p, q};
    }
}

// A negative amount mixes towards black, so -0.5 halves every channel; amounts beyond 1 overshoot
// because Mix does not clamp.
Rgb Shade(Rgb c, double amount) {
    return amount >= 0 ? Mix(c, Rgb{1, 1, 1}, amount) : Mix(c, Rgb{0, 0, 0}, -amount);
}

// cr_ is built from surface_ in the initialiser list, which works only because surface_ is
// declared before cr_ in the class.
Canvas::Canvas(int width, int height, bool opaque)
    : width_(width),
      height_(height),
      opaque_(opaque),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    // An opaque canvas starts black with full alpha rather than transparent, so SavePng can drop
    // the alpha and copy the channels unchanged.
    if (opaque) {
        cairo_set_source_rgb(cr_, 0, 0, 0);
        cairo_paint(cr_);
    }
    // A surface cairo cannot create, for instance with a negative or too large size, is reported
    // as an exception naming the size.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot create a " + std::to_string(width) + " x " +
                                 std::to_string(height) + " surface");
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

// The context holds the surface, so it is destroyed first.
Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// Flushing makes cairo finish pending drawing before Row() memory is read or written; EndPixels
// then marks the surface dirty so cairo rereads the changed memory.
void Canvas::BeginPixels() { cairo_surface_flush(surface_); }
void Canvas::EndPixels() { cairo_surface_mark_dirty(surface_); }

// Rows are addressed by cairo's stride, which can exceed width * 4; y is not checked and must lie
// in 0..height-1.
std::uint32_t* Canvas::Row(int y) {
    unsigned char* base = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    return reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * stride);
}

namespace {

// A bare file name has no parent path, so nothing is created for it.
void MakeParent(const std::filesystem::path& path) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
}

// libjpeg reports fatal errors through a callback that must not return. With the memory
// destination only a misuse of the library can get here.
[[noreturn]] void JpegFail(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    std::fprintf(stderr, "artgen: JPEG encoder: %s\n", message);
    std::abort();
}

// Clamps to 0..1 and rounds to the nearest byte, so 0.5 gives lround(127.5) = 128.
std::uint8_t ToByte(double v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

}  // namespace

void Canvas::SavePng(const std::filesystem::path& path) const {
    cairo_surface_flush(surface_);
    // Written with libpng directly: straight (not premultiplied) alpha, RGB for opaque
    // pictures, and a quick compression level, since the big noisy grounds otherwise
    // spend most of the run in zlib.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // The info struct is made only when the write struct exists; if either is missing, what was
    // made is released and the error is thrown before any file is touched.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("libpng cannot start");
    }
    // Collects the encoded stream through the write callback below.
    std::string bytes;
    const int channels = opaque_ ? 3 : 4;
    std::vector<unsigned char> row(static_cast<size_t>(width_) * channels);
    // libpng's error handling jumps back here on encoding errors; the structs are released and an
    // exception is thrown instead.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot encode " + path.string());
    }
    // The callback appends every encoded chunk to bytes; no flush function is needed for a string.
    png_set_write_fn(
        png, &bytes,
        [](png_structp p, png_bytep data, png_size_t length) {
            static_cast<std::string*>(png_get_io_ptr(p))
                ->append(reinterpret_cast<const char*>(data), length);
        },
        nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height_), 8,
                 opaque_ ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // More than 100000 pixels uses level 3: 512 x 512 (262144) gets 3, 256 x 256 (65536) gets 6.
    png_set_compression_level(png, width_ * height_ > 100000 ? 3 : 6);
    png_write_info(png, info);
    const unsigned char* base = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        const auto* src =
            reinterpret_cast<const std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width_; ++x) {
            const std::uint32_t p = src[x];
            // In cairo's ARGB32 word alpha is the top byte; as k runs 0, 1, 2 the shifts 16, 8, 0
            // pick red, green and blue.
            const std::uint32_t a = p >> 24;
            unsigned char* out = &row[static_cast<size_t>(x) * channels];
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t c = (p >> (16 - 8 * k)) & 0xFF;
                // Un-premultiplies with rounding: channel 64 under alpha 128 gives (16320 + 64) /
                // 128 = 128. The min keeps a channel above its alpha from passing 255, and fully
                // transparent pixels write black.
                out[k] = opaque_  ? static_cast<unsigned char>(c)
                         : a == 0 ? 0
                                  : static_cast<unsigned char>(
                                        std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
            }
            if (!opaque_) out[3] = static_cast<unsigned char>(a);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);

    // The file is created only after the whole image encoded.
    MakeParent(path);
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream state after the write also covers a file that failed to open.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void Canvas::SaveJpeg(const std::filesystem::path& path, int quality) const {
    cairo_surface_flush(surface_);
    // Encoded into memory so that libjpeg never meets a failing file.
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    // Fatal libjpeg errors go to JpegFail, which aborts the process.
    errors.error_exit = JpegFail;
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates and grows buffer as it encodes and sets size; the buffer is copied and
    // freed with free after compression.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width_);
    info.image_height = static_cast<JDIMENSION>(height_);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so the colour space has to be set before this call.
    jpeg_set_defaults(&info);
    // TRUE keeps the quantisation tables within baseline 8-bit values.
    jpeg_set_quality(&info, quality, TRUE);
    // Optimised Huffman tables cost an extra pass but give a smaller file.
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);

    const unsigned char* base = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    std::vector<unsigned char> line(static_cast<size_t>(width_) * 3);
    for (int y = 0; y < height_; ++y) {
        const auto* src =
            reinterpret_cast<const std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width_; ++x) {
            Rgb c;
            double a = 0;
            // Multiplying the straight colour by alpha again gives the premultiplied value over
            // black: half-transparent white becomes 0.5, byte 128.
            UnpackPixel(src[x], c, a);
            // Whatever is transparent shows as black, as it would on the screen.
            line[static_cast<size_t>(x) * 3 + 0] = ToByte(c.r * a);
            line[static_cast<size_t>(x) * 3 + 1] = ToByte(c.g * a);
            line[static_cast<size_t>(x) * 3 + 2] = ToByte(c.b * a);
        }
        JSAMPROW row = line.data();
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Copied into a string so the libjpeg buffer can be freed at once.
    const std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);

    MakeParent(path);
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Alpha and each channel are clamped to 0..1 and the channels are multiplied by alpha. Example:
// Rgb{1, 0.5, 0} at alpha 0.5 gives alpha 128, red lround(127.5) = 128, green lround(63.75) = 64,
// blue 0, so 0x80804000.
std::uint32_t PackPixel(Rgb c, double alpha) {
    const double a = std::clamp(alpha, 0.0, 1.0);
    const auto ch = [a](double v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * a * 255.0));
    };
    const std::uint32_t ai = static_cast<std::uint32_t>(std::lround(a * 255.0));
    return (ai << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

// Dividing each channel byte by the alpha byte undoes PackPixel: 0x80804000 gives alpha 128/255
// and colour {1, 0.5, 0}.
void UnpackPixel(std::uint32_t p, Rgb& c, double& alpha) {
    const std::uint32_t a = p >> 24;
    alpha = a / 255.0;
    if (a == 0) {
        c = {0, 0, 0};
        return;
    }
    c = {((p >> 16) & 0xFF) / static_cast<double>(a), ((p >> 8) & 0xFF) / static_cast<double>(a),
         (p & 0xFF) / static_cast<double>(a)};
}

void SetColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// The radius is limited to half the shorter side, so a 40 x 20 box with r 44 uses 10 and becomes a
// stadium. The new sub-path keeps it from joining the previous point, and the corners run
// clockwise from the top right.
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// The line width and the round join stay set on the context after the call.
void FillStroke(cairo_t* cr, Rgb fill, Rgb line, double width, double fill_alpha,
                double line_alpha) {
    SetColor(cr, fill, fill_alpha);
    cairo_fill_preserve(cr);
    SetColor(cr, line, line_alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// cairo keeps its own reference to the pattern it takes as source, so it can be released straight
// away.
void VerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double top_alpha,
                      double bottom_alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top_alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom_alpha);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void RadialGradient(cairo_t* cr, double cx, double cy, double r0, double r1, Rgb inner, Rgb outer,
                    double inner_alpha, double outer_alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner_alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer_alpha);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// A zero or negative radius or alpha draws nothing. The stop at 0.4 with 55 % alpha gives a bright
// core that fades to nothing at the rim. The pattern stays the source after the fill.
void Glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha) {
    if (radius <= 0 || alpha <= 0) return;
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.4, c.r, c.g, c.b, alpha * 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// The unit circle is drawn in translated and scaled space, and the path keeps that shape after the
// restore, so a later stroke is not stretched. A zero or negative radius adds nothing.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// xy holds count x, y pairs, and fewer than three points add nothing. P wraps indices both ways,
// so point -1 is the last and count + 1 is the second. Each segment's controls come from
// neighbouring differences divided by 6, which turns the uniform Catmull-Rom spline into cubic
// Béziers.
void SmoothClosed(cairo_t* cr, const double* xy, int count) {
    if (count < 3) return;
    auto P = [&](int i, int k) { return xy[((i % count + count) % count) * 2 + k]; };
    cairo_move_to(cr, P(0, 0), P(0, 1));
    for (int i = 0; i < count; ++i) {
        const double c1x = P(i, 0) + (P(i + 1, 0) - P(i - 1, 0)) / 6;
        const double c1y = P(i, 1) + (P(i + 1, 1) - P(i - 1, 1)) / 6;
        const double c2x = P(i + 1, 0) - (P(i + 2, 0) - P(i, 0)) / 6;
        const double c2y = P(i + 1, 1) - (P(i + 2, 1) - P(i, 1)) / 6;
        cairo_curve_to(cr, c1x, c1y, c2x, c2y, P(i + 1, 0), P(i + 1, 1));
    }
    cairo_close_path(cr);
}

// Fully transparent pixels are skipped, so grain never appears where nothing was drawn. The
// formula maps a Lattice value in 0..1 to -amount..amount. The same offset goes on all three
// channels, so the grain changes brightness and not hue, and PackPixel clamps the result.
void AddGrain(Canvas& canvas, double amount, std::uint32_t seed) {
    canvas.BeginPixels();
    for (int y = 0; y < canvas.height(); ++y) {
        std::uint32_t* row = canvas.Row(y);
        for (int x = 0; x < canvas.width(); ++x) {
            Rgb c;
            double a = 0;
            UnpackPixel(row[x], c, a);
            if (a <= 0) continue;
            const double n = (Lattice(x, y, seed) - 0.5) * 2 * amount;
            row[x] = PackPixel({c.r + n, c.g + n, c.b + n}, a);
        }
    }
    canvas.EndPixels();
}

void Vignette(Canvas& canvas, double strength) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0.55, 0, 0, 1.45);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, strength);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

}  // namespace art
