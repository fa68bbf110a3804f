// Pictures and shapes of the SDL backend.
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "kit/sdl/sdl_impl.h"

namespace kit {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Builds a vertex with a float position, a colour and texture coordinates; untextured shapes leave
// the coordinates at 0.
SDL_Vertex V(double x, double y, SDL_Color c, double u = 0, double v = 0) {
    return SDL_Vertex{SDL_FPoint{static_cast<float>(x), static_cast<float>(y)}, c,
                      SDL_FPoint{static_cast<float>(u), static_cast<float>(v)}};
}

// Draws a triangle list, where each three vertices make one triangle, textured when t is non-null.
// The vertex colours carry the real alpha; `alpha` here only decides whether blending may be
// dropped. Both the renderer's draw blend mode and the texture's are set.
void Geometry(SDL_Renderer* r, SDL_Texture* t, const std::vector<SDL_Vertex>& v, int alpha,
              SDL_BlendMode blend = SDL_BLENDMODE_BLEND) {
    // An empty list returns before any blend state is touched.
    if (v.empty()) return;
    // Opaque solid shapes need no blending: the software renderer draws a blended triangle
    // into a scratch surface of its own and blends that.
    if (t == nullptr && blend == SDL_BLENDMODE_BLEND && alpha >= 255) blend = SDL_BLENDMODE_NONE;
    SDL_SetRenderDrawBlendMode(r, blend);
    if (t) SDL_SetTextureBlendMode(t, blend);
    SDL_RenderGeometry(r, t, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

// A quad as two triangles.
void Quad(std::vector<SDL_Vertex>& out, SDL_Vertex a, SDL_Vertex b, SDL_Vertex c, SDL_Vertex d) {
    // The two triangles share the diagonal a–c, so a, b, c, d must be given in order going round
    // the quad.
    out.insert(out.end(), {a, b, c, a, c, d});
}

// Loads a picture into a texture with alpha.
TexturePtr LoadTexture(SDL_Renderer* r, const std::string& path, int& w, int& h, bool& opaque) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return nullptr;
    // Taken from the file's own format, before the conversion below adds an alpha channel, so
    // BlendFor can still skip blending for it.
    opaque = !SDL_ISPIXELFORMAT_ALPHA(s->format->format);
    // Opaque pictures (JPEG, RGB PNG) get an alpha channel too: the software renderer
    // blends a texture without one through a slow generic path, twenty times slower for a
    // full-screen background.
    if (!SDL_ISPIXELFORMAT_ALPHA(s->format->format)) {
        // If the conversion fails, the original surface is kept and used as it is.
        if (SDL_Surface* with_alpha = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0)) {
            SDL_FreeSurface(s);
            s = with_alpha;
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    // The size is read before the surface is freed, and it is written even when texture creation
    // failed.
    w = s->w;
    h = s->h;
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    // Every texture starts out blended; each draw then sets its own mode through BlendFor.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // The shared pointer owns the texture. Frames cut from one sheet hold copies of it, so the
    // texture lives until the last of their handles is erased.
    return TexturePtr(t, TextureDeleter());
}

// An opaque picture drawn fully covering needs no blending, which the software renderer
// does pixel by pixel.
SDL_BlendMode BlendFor(const SdlPicture& p, int alpha) {
    return p.opaque && alpha >= 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

}  // namespace

// Returns kNoHandle when there is no renderer or the load fails; the new handle shows the whole
// texture.
Handle SdlBackend::LoadPicture(const std::string& path) {
    Impl& m = *impl_;
    if (!m.renderer) return kNoHandle;
    int w = 0, h = 0;
    bool opaque = false;
    TexturePtr t = LoadTexture(m.renderer, path, w, h, opaque);
    if (!t) return kNoHandle;
    // Handles come from the one counter that CreateFont also uses, so picture and font handles
    // never coincide.
    const Handle id = m.next_handle++;
    m.pictures[id] = {std::move(t), SDL_Rect{0, 0, w, h}, opaque};
    return id;
}

// Cuts the sheet row by row, left to right, and appends the handles to `frames` without clearing
// it. For example, columns 4 and frame_width 32 give x at 0, 32, 64 and 96. Zero rows or columns
// return true with no handles.
bool SdlBackend::LoadPictureFrames(const std::string& path, int columns, int rows,
                                   int frame_width, int frame_height,
                                   std::vector<Handle>& frames) {
    Impl& m = *impl_;
    if (!m.renderer) return false;
    int w = 0, h = 0;
    bool opaque = false;
    TexturePtr t = LoadTexture(m.renderer, path, w, h, opaque);
    if (!t) return false;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < columns; ++col) {
            const Handle id = m.next_handle++;
            m.pictures[id] = {t, SDL_Rect{col * frame_width, row * frame_height, frame_width,
                                          frame_height}, opaque};
            frames.push_back(id);
        }
    return true;
}

// Reports the frame's size, not the size of the whole texture.
bool SdlBackend::PictureSize(Handle picture, int& width, int& height) {
    auto it = impl_->pictures.find(picture);
    if (it == impl_->pictures.end()) return false;
    width = it->second.source.w;
    height = it->second.source.h;
    return true;
}

void SdlBackend::DeletePicture(Handle picture) {
    Impl& m = *impl_;
    m.pictures.erase(picture);
    // Keys sort by handle first, and cached widths and heights are at least 1. So lower_bound at
    // (picture, 0, 0) finds this handle's first scaled copy, and the loop stops at the next
    // handle.
    for (auto it = m.scaled.lower_bound({picture, 0, 0});
         it != m.scaled.end() && std::get<0>(it->first) == picture;)
        it = m.scaled.erase(it);
}

SDL_Texture* SdlBackend::Impl::ScaledPicture(Handle handle, const SdlPicture& picture, int w,
                                             int h) {
    // When the cache reaches 512 entries, it is emptied whole rather than losing one entry at a
    // time.
    constexpr size_t kMostScaled = 512;
    const auto key = std::make_tuple(handle, w, h);
    if (auto it = scaled.find(key); it != scaled.end()) return it->second.get();
    if (scaled.size() >= kMostScaled) scaled.clear();
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return nullptr;
    TexturePtr owned(t, TextureDeleter());
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    // If the target cannot be set, `owned` destroys the new texture on return.
    if (SDL_SetRenderTarget(renderer, t) != 0) return nullptr;
    // Blending is off so that the clear leaves transparent black. The source is then copied with
    // no blending and full alpha mod, so its pixels, alpha included, arrive unchanged. The source
    // keeps these settings; the draw methods set both again before each use.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(picture.texture.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(picture.texture.get(), 255);
    SDL_RenderCopy(renderer, picture.texture.get(), &picture.source, nullptr);
    // Restores whichever target was active before, whether the window picture or the default.
    SDL_SetRenderTarget(renderer, previous);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    scaled.emplace(key, std::move(owned));
    return t;
}

void SdlBackend::DrawPicture(int x, int y, Handle picture, int alpha) {
    auto it = impl_->pictures.find(picture);
    if (it == impl_->pictures.end()) return;
    const SdlPicture& p = it->second;
    // Clamped for the texture, so 300 becomes 255 and -5 becomes 0. BlendFor sees the raw value,
    // so 300 still counts as opaque.
    SDL_SetTextureAlphaMod(p.texture.get(), static_cast<Uint8>(std::clamp(alpha, 0, 255)));
    SDL_SetTextureBlendMode(p.texture.get(), BlendFor(p, alpha));
    SDL_Rect dst{x, y, p.source.w, p.source.h};
    SDL_RenderCopy(impl_->renderer, p.texture.get(), &p.source, &dst);
}

void SdlBackend::DrawPictureStretched(int x1, int y1, int x2, int y2, Handle picture,
                                      int alpha) {
    auto it = impl_->pictures.find(picture);
    // Empty or inverted rectangles draw nothing.
    if (it == impl_->pictures.end() || x2 <= x1 || y2 <= y1) return;
    const SdlPicture& p = it->second;
    SDL_Rect dst{x1, y1, x2 - x1, y2 - y1};
    const bool stretched = dst.w != p.source.w || dst.h != p.source.h;
    // Only the software renderer uses the scaled cache. A draw at the frame's own size, any other
    // renderer, or a copy that could not be made falls through to the direct stretched copy below.
    if (stretched && impl_->software_renderer) {
        if (SDL_Texture* t = impl_->ScaledPicture(picture, p, dst.w, dst.h)) {
            SDL_SetTextureAlphaMod(t, static_cast<Uint8>(std::clamp(alpha, 0, 255)));
            SDL_SetTextureBlendMode(t, BlendFor(p, alpha));
            SDL_RenderCopy(impl_->renderer, t, nullptr, &dst);
            return;
        }
    }
    SDL_SetTextureAlphaMod(p.texture.get(), static_cast<Uint8>(std::clamp(alpha, 0, 255)));
    SDL_SetTextureBlendMode(p.texture.get(), BlendFor(p, alpha));
    SDL_RenderCopy(impl_->renderer, p.texture.get(), &p.source, &dst);
}

// Reveals `percent` of the picture as a clockwise pie starting straight up, centred on cx, cy; a
// percent of 0 or less draws nothing.
void SdlBackend::DrawCircleGauge(int cx, int cy, double percent, Handle picture) {
    auto it = impl_->pictures.find(picture);
    if (it == impl_->pictures.end() || percent <= 0) return;
    const SdlPicture& p = it->second;
    if (percent >= 100) {
        // Fully revealed: the plain picture, which the software renderer copies far faster
        // than it fills textured triangles.
        DrawPicture(cx - p.source.w / 2, cy - p.source.h / 2, picture, 255);
        return;
    }
    int tw = 0, th = 0;
    // The whole texture's size is needed because vertex texture coordinates are normalised over
    // the texture, not over the frame.
    SDL_QueryTexture(p.texture.get(), nullptr, nullptr, &tw, &th);
    const double hw = p.source.w / 2.0, hh = p.source.h / 2.0;
    // (u0, v0) is the frame's centre in normalised texture coordinates.
    const double u0 = (p.source.x + hw) / tw, v0 = (p.source.y + hh) / th;
    const SDL_Color white{255, 255, 255, 255};
    // A fan from the centre, clockwise from straight up; each rim point lies on the edge of
    // the frame's own rectangle so texture coordinates never leave the frame. Between two
    // corners of the rectangle the rim is straight, so one triangle per side covers it
    // exactly: the fan only needs the start, the corners passed and the end.
    const double sweep = std::min(percent, 100.0) / 100.0 * 2 * kPi;
    // The angle from straight up to the top-right corner. For a 64 x 32 frame, hw is 32, hh is 16
    // and atan2(32, 16) is about 1.107; the other corners lie at π−corner, π+corner and 2π−corner.
    const double corner = std::atan2(hw, hh);
    std::vector<double> angles{0.0};
    // Only corners passed before the sweep ends are kept. At 25% of a 64 x 32 frame the sweep is
    // about 1.571, so the angles are 0, 1.107 and 1.571, giving two triangles.
    for (double a : {corner, kPi - corner, kPi + corner, 2 * kPi - corner})
        if (a < sweep) angles.push_back(a);
    angles.push_back(sweep);
    auto rim = [&](double a) {
        // Angle 0 points up and angles grow clockwise on screen, since screen y grows downwards.
        const double sx = std::sin(a), sy = -std::cos(a);
        // t is the distance to the nearer edge; 1e9 stands in for an edge parallel to the
        // direction, which is never reached.
        const double tx = std::abs(sx) > 1e-9 ? hw / std::abs(sx) : 1e9;
        const double ty = std::abs(sy) > 1e-9 ? hh / std::abs(sy) : 1e9;
        const double t = std::min(tx, ty);
        const double dx = sx * t, dy = sy * t;
        // The clamp keeps rounding from pushing coordinates outside the texture.
        return V(cx + dx, cy + dy, white, std::clamp(u0 + dx / tw, 0.0, 1.0),
                 std::clamp(v0 + dy / th, 0.0, 1.0));
    };
    std::vector<SDL_Vertex> v;
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        v.push_back(V(cx, cy, white, u0, v0));
        v.push_back(rim(angles[i]));
        v.push_back(rim(angles[i + 1]));
    }
    // Full alpha mod because an earlier draw may have left a lower one. A textured Geometry call
    // still blends, since its opaque shortcut is only for untextured shapes.
    SDL_SetTextureAlphaMod(p.texture.get(), 255);
    Geometry(impl_->renderer, p.texture.get(), v, 255);
}

void SdlBackend::DrawLine(int x1, int y1, int x2, int y2, Color color, int thickness, int alpha) {
    SDL_Renderer* r = impl_->renderer;
    if (!r) return;
    // Lines of thickness 1 or less are one pixel wide, with alpha applied through the draw colour.
    if (thickness <= 1) {
        SetDrawColor(r, color, alpha);
        SDL_RenderDrawLine(r, x1, y1, x2, y2);
        return;
    }
    const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
    // A thick line of zero length draws nothing, which avoids dividing by zero.
    if (len == 0) return;
    // The unit normal scaled to half the thickness. For a line from (10, 0) to (20, 0) with
    // thickness 4, the normal is (0, 2), so the quad spans y −2 to 2.
    const double nx = -dy / len * thickness / 2.0, ny = dx / len * thickness / 2.0;
    const SDL_Color c = ToSdlColor(color, alpha);
    std::vector<SDL_Vertex> v;
    Quad(v, V(x1 + nx, y1 + ny, c), V(x2 + nx, y2 + ny, c), V(x2 - nx, y2 - ny, c),
         V(x1 - nx, y1 - ny, c));
    Geometry(r, nullptr, v, alpha);
}

void SdlBackend::DrawBox(int x1, int y1, int x2, int y2, Color color, bool filled, int alpha) {
    SDL_Renderer* r = impl_->renderer;
    // x2 and y2 are exclusive, so the box covers x1 to x2−1 and y1 to y2−1.
    if (!r || x2 <= x1 || y2 <= y1) return;
    SetDrawColor(r, color, alpha);
    SDL_Rect rect{x1, y1, x2 - x1, y2 - y1};
    if (filled)
        SDL_RenderFillRect(r, &rect);
    else
        SDL_RenderDrawRect(r, &rect);
}

void SdlBackend::DrawTriangle(int x1, int y1, int x2, int y2, int x3, int y3, Color color,
                              bool filled, int alpha) {
    SDL_Renderer* r = impl_->renderer;
    if (!r) return;
    // The outline is three one-pixel lines.
    if (!filled) {
        SetDrawColor(r, color, alpha);
        SDL_RenderDrawLine(r, x1, y1, x2, y2);
        SDL_RenderDrawLine(r, x2, y2, x3, y3);
        SDL_RenderDrawLine(r, x3, y3, x1, y1);
        return;
    }
    const SDL_Color c = ToSdlColor(color, alpha);
    Geometry(r, nullptr, {V(x1, y1, c), V(x2, y2, c), V(x3, y3, c)}, alpha);
}

void SdlBackend::DrawCircle(int cx, int cy, int radius, Color color, bool filled, int thickness,
                            int alpha) {
    SDL_Renderer* r = impl_->renderer;
    if (!r || radius <= 0) return;
    const SDL_Color c = ToSdlColor(color, alpha);
    // The segment count is twice the radius, kept within 16 to 96: radius 5 gives 16, radius 30
    // gives 60 and radius 100 gives 96.
    const int steps = std::clamp(radius * 2, 16, 96);
    std::vector<SDL_Vertex> v;
    // An outline ring is centred on the radius, so thickness 4 at radius 10 spans 8 to 12. Inner
    // never goes below 0, so a ring thicker than twice its radius becomes a disc; filled circles
    // ignore thickness.
    const double outer = radius + (filled ? 0.0 : thickness / 2.0);
    const double inner = filled ? 0.0 : std::max(0.0, radius - thickness / 2.0);
    for (int i = 0; i < steps; ++i) {
        const double a0 = 2 * kPi * i / steps, a1 = 2 * kPi * (i + 1) / steps;
        const double c0 = std::cos(a0), s0 = std::sin(a0), c1 = std::cos(a1), s1 = std::sin(a1);
        if (filled) {
            v.push_back(V(cx, cy, c));
            v.push_back(V(cx + c0 * outer, cy + s0 * outer, c));
            v.push_back(V(cx + c1 * outer, cy + s1 * outer, c));
        } else {
            Quad(v, V(cx + c0 * inner, cy + s0 * inner, c), V(cx + c0 * outer, cy + s0 * outer, c),
                 V(cx + c1 * outer, cy + s1 * outer, c), V(cx + c1 * inner, cy + s1 * inner, c));
        }
    }
    Geometry(r, nullptr, v, alpha);
}

void SdlBackend::DrawBeam(double cx, double cy, double half_length, double half_thickness,
                          Color color, double angle) {
    SDL_Renderer* r = impl_->renderer;
    // There is no alpha parameter: the centre line is fully bright and the edges fully
    // transparent.
    if (!r || half_length <= 0 || half_thickness <= 0) return;
    // Screen y grows downwards: the angle is counter-clockwise on screen.
    const double ax = std::cos(angle), ay = -std::sin(angle);
    // n is a rotated by a quarter turn, so it runs across the beam.
    const double nx = -ay, ny = ax;
    // With additive blending each pixel adds its colour times its alpha to what lies below, so
    // alpha 0 at the edges adds nothing and the beam fades out.
    const SDL_Color core = ToSdlColor(color, 255), edge = ToSdlColor(color, 0);
    auto P = [&](double along, double across, SDL_Color c) {
        return V(cx + ax * along + nx * across, cy + ay * along + ny * across, c);
    };
    std::vector<SDL_Vertex> v;
    // Two halves, each fading from the bright centre line to a transparent edge.
    Quad(v, P(-half_length, 0, core), P(half_length, 0, core), P(half_length, half_thickness, edge),
         P(-half_length, half_thickness, edge));
    Quad(v, P(-half_length, 0, core), P(half_length, 0, core),
         P(half_length, -half_thickness, edge), P(-half_length, -half_thickness, edge));
    // Passing 255 does not drop blending here, because Geometry's opaque shortcut applies only to
    // the plain blend mode.
    Geometry(r, nullptr, v, 255, SDL_BLENDMODE_ADD);
}

}  // namespace kit
