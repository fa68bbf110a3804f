// Fonts of the SDL backend: faces found through registered files or fontconfig, texts
// converted from Shift-JIS and rendered once into cached textures.
#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "kit/sdl/sdl_impl.h"
#include "kit/sjis.h"

namespace kit {
namespace {

// Finds a font file for a face through fontconfig; when the face itself is not installed,
// prefers a Japanese face in the textbook style the game was designed with.
std::string FindFontFile(const std::string& face_utf8) {
    if (!FcInit()) return "";
    // Fontconfig's configuration is let go when the kit shuts down.
    struct Finisher {
        ~Finisher() { FcFini(); }
    };
    static Finisher finisher;
    std::string found;
    const char* candidates[] = {face_utf8.c_str(), "Klee One:weight=semibold", "Klee One",
                                "BIZ UDGothic", ":lang=ja"};
    for (const char* name : candidates) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
        if (!pattern) continue;
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcPatternDestroy(pattern);
        if (!match) continue;
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        FcCharSet* charset = nullptr;
        bool japanese = FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch &&
                        FcCharSetHasChar(charset, 0x3042) && FcCharSetHasChar(charset, 0x6F22);
        FcPatternGetString(match, FC_FAMILY, 0, &family);
        const bool exact = family && name == face_utf8 &&
                           face_utf8 == reinterpret_cast<const char*>(family);
        if ((japanese && (exact || name != face_utf8)) &&
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
            found = reinterpret_cast<const char*>(file);
        }
        FcPatternDestroy(match);
        if (!found.empty()) break;
    }
    return found;
}

// Kana and kanji whose strokes reach furthest up and down (dakuten, the tails of small kana,
// sweeping kanji), with the brackets and stops of the story texts.
constexpr const char* kCellReference =
    "あいうおかきけこがぎげござじずぞぱぴぷぽっゃゅょぁアイウオカキケコガギゲゴヴャュョッー"
    "漢字牙外償噂杖捕科続薄贄落燃角薙久交備傭中半書来率勝終闘魔霊鬱龍響「」『』（）、。！？";

// The first and last rows that any pixel of a rendered line touches.
bool InkRows(TTF_Font* face, const char* utf8, int& first, int& last) {
    first = last = -1;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, utf8, SDL_Color{255, 255, 255, 255});
    if (!rendered) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!s) return false;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                          y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            if (first < 0) first = y;
            last = y;
            break;
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return first >= 0;
}

// The game lays its text out in cells: a font of size N draws a line in the N rows from the
// y it is given. A face's nominal size is its em, and antialiasing can spill a faint row
// above or below it, so the face is shrunk a step at a time (by its resolution, 72 dpi being
// the nominal size) until the reference line fits in N rows, and the line is then centred
// in the cell. Returns the rows of the rendered line above the cell's top.
int FitToCell(TTF_Font* face, int size, unsigned& dpi) {
    constexpr unsigned kSmallestDpi = 54;  // three quarters of the nominal size at most
    int first = 0, last = 0;
    for (;;) {
        if (!InkRows(face, kCellReference, first, last)) return 0;
        if (last - first + 1 <= size || dpi <= kSmallestDpi) break;
        --dpi;
        if (TTF_SetFontSizeDPI(face, size, dpi, dpi) != 0) return 0;
    }
    return first - (size - (last - first + 1)) / 2;
}

}  // namespace

bool SdlBackend::RegisterFontFile(const std::string& path) {
    if (SDL_RWops* f = SDL_RWFromFile(path.c_str(), "rb")) {
        SDL_RWclose(f);
    } else {
        return false;
    }
    impl_->font_files.push_back(path);
    return true;
}

Handle SdlBackend::CreateFont(std::string_view face_sjis, int size, int thickness) {
    Impl& m = *impl_;
    if (!m.ttf_up || size <= 0) return kNoHandle;
    std::string file;
    for (const std::string& f : m.font_files) {
        file = f;  // a font file registered for the process takes precedence
        break;
    }
    if (file.empty()) file = FindFontFile(ToUtf8(face_sjis));
    if (file.empty()) return kNoHandle;
    SdlFont font;
    font.size = size;
    unsigned dpi = 72;
    font.face = TTF_OpenFontDPI(file.c_str(), size, dpi, dpi);
    if (!font.face) return kNoHandle;
    // A heavy face reads best at small sizes with a light hint; thickness above 5 asks for
    // bold when the face has no heavier weight.
    TTF_SetFontHinting(font.face, TTF_HINTING_LIGHT);
    if (thickness > 6) TTF_SetFontStyle(font.face, TTF_STYLE_BOLD);
    font.top = FitToCell(font.face, size, dpi);
    font.edge = size >= 24 ? 2 : 1;
    font.outline = TTF_OpenFontDPI(file.c_str(), size, dpi, dpi);
    if (font.outline) {
        TTF_SetFontHinting(font.outline, TTF_HINTING_LIGHT);
        TTF_SetFontOutline(font.outline, font.edge);
    }
    const Handle id = m.next_handle++;
    m.fonts[id] = font;
    return id;
}

void SdlBackend::DeleteFont(Handle font) {
    Impl& m = *impl_;
    auto it = m.fonts.find(font);
    if (it == m.fonts.end()) return;
    for (auto c = m.text_cache.begin(); c != m.text_cache.end();) {
        if (c->first.font == font) {
            SDL_DestroyTexture(c->second.texture);
            c = m.text_cache.erase(c);
        } else {
            ++c;
        }
    }
    if (it->second.face) TTF_CloseFont(it->second.face);
    if (it->second.outline) TTF_CloseFont(it->second.outline);
    m.fonts.erase(it);
}

SDL_Texture* SdlBackend::Impl::TextTexture(Handle font_handle, std::string_view line_sjis,
                                           Color color, Color edge, int& w, int& h) {
    TextKey key{font_handle, color, edge, std::string(line_sjis)};
    auto cached = text_cache.find(key);
    if (cached != text_cache.end()) {
        cached->second.used = frame;
        w = cached->second.width;
        h = cached->second.height;
        return cached->second.texture;
    }
    auto f = fonts.find(font_handle);
    if (f == fonts.end() || !renderer) return nullptr;
    const std::string utf8 = ToUtf8(line_sjis);
    if (utf8.empty()) return nullptr;
    SDL_Surface* fg = TTF_RenderUTF8_Blended(f->second.face, utf8.c_str(), ToSdlColor(color));
    if (!fg) return nullptr;
    SDL_Surface* out = fg;
    if (f->second.outline) {
        if (SDL_Surface* bg = TTF_RenderUTF8_Blended(f->second.outline, utf8.c_str(), ToSdlColor(edge))) {
            // The text sits on its own outline, offset by the outline's width.
            SDL_Rect at{f->second.edge, f->second.edge, fg->w, fg->h};
            SDL_SetSurfaceBlendMode(fg, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(fg, nullptr, bg, &at);
            SDL_FreeSurface(fg);
            out = bg;
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, out);
    w = out->w;
    h = out->h;
    SDL_FreeSurface(out);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    text_cache[key] = {t, w, h, frame};
    return t;
}

void SdlBackend::Impl::TrimTextCache() {
    // Texts not drawn for two seconds are let go once the cache grows large.
    if (text_cache.size() < 768) return;
    for (auto it = text_cache.begin(); it != text_cache.end();) {
        if (frame - it->second.used > 120) {
            SDL_DestroyTexture(it->second.texture);
            it = text_cache.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlBackend::DrawText(int x, int y, std::string_view text_sjis, Color color, Handle font,
                          Color edge) {
    Impl& m = *impl_;
    auto f = m.fonts.find(font);
    if (f == m.fonts.end()) return;
    const int offset = f->second.outline ? f->second.edge : 0;
    int line_y = y;
    size_t start = 0;
    while (start <= text_sjis.size()) {
        size_t end = text_sjis.find('\n', start);
        if (end == std::string_view::npos) end = text_sjis.size();
        std::string_view line = text_sjis.substr(start, end - start);
        if (!line.empty()) {
            int w = 0, h = 0;
            if (SDL_Texture* t = m.TextTexture(font, line, color, edge, w, h)) {
                SDL_SetTextureAlphaMod(t, 255);
                SDL_Rect dst{x - offset, line_y - f->second.top - offset, w, h};
                SDL_RenderCopy(m.renderer, t, nullptr, &dst);
            }
        }
        line_y += f->second.size;
        start = end + 1;
    }
}

int SdlBackend::TextWidth(std::string_view text_sjis, Handle font) {
    auto f = impl_->fonts.find(font);
    if (f == impl_->fonts.end()) return 0;
    int widest = 0;
    size_t start = 0;
    while (start <= text_sjis.size()) {
        size_t end = text_sjis.find('\n', start);
        if (end == std::string_view::npos) end = text_sjis.size();
        const std::string utf8 = ToUtf8(text_sjis.substr(start, end - start));
        int w = 0, h = 0;
        if (!utf8.empty() && TTF_SizeUTF8(f->second.face, utf8.c_str(), &w, &h) == 0)
            widest = std::max(widest, w);
        start = end + 1;
    }
    return widest;
}

int SdlBackend::FontSize(Handle font) {
    auto f = impl_->fonts.find(font);
    return f == impl_->fonts.end() ? 0 : f->second.size;
}

}  // namespace kit
