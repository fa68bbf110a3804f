// Internal state of the SDL backend, shared by its source files.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "kit/frame_pacer.h"
#include "kit/headless_backend.h"
#include "kit/sdl/sdl_backend.h"

namespace kit {

struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using TexturePtr = std::shared_ptr<SDL_Texture>;

struct SdlPicture {
    TexturePtr texture;  // shared by the frames of one sheet
    SDL_Rect source{};   // the part of the texture this handle shows
    bool opaque = false;  // the file had no alpha channel: drawn without blending
};

struct SdlFont {
    TTF_Font* face = nullptr;
    TTF_Font* outline = nullptr;  // the same face with an outline, for the edge
    int size = 0;
    int edge = 1;
    // Rows of a rendered line above the top of the size x size cell the text is drawn in:
    // the face's ascent leaves room for accents above the kana and kanji.
    int top = 0;
};

struct SdlSound {
    Mix_Chunk* chunk = nullptr;
    int buffers = 1;
    int volume = 255;
    std::vector<int> channels;  // channels this sound was last started on
};

// A music piece, streamed from its file by the mixer while it plays.
struct SdlMusic {
    Mix_Music* music = nullptr;
    int volume = 255;
};

struct TextKey {
    Handle font;
    Color color;
    Color edge;
    std::string text;
    bool operator==(const TextKey&) const = default;
};
struct TextKeyHash {
    size_t operator()(const TextKey& k) const {
        return std::hash<std::string>()(k.text) ^ (std::hash<int>()(k.font) << 1) ^
               (std::hash<std::uint32_t>()(k.color) << 7) ^ (std::hash<std::uint32_t>()(k.edge) << 13);
    }
};
struct CachedText {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t used = 0;
};

struct SdlBackend::Impl {
    Mode mode;
    bool video_up = false;
    bool ttf_up = false;
    bool audio_up = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;    // Window mode: the 800 x 600 picture
    SDL_Surface* surface = nullptr;   // Offscreen mode: the software renderer's canvas
    FramePacer pacer = FramePacer::RealTime();
    std::uint64_t frame = 0;

    Handle next_handle = 1;
    std::map<Handle, SdlPicture> pictures;
    std::map<Handle, SdlFont> fonts;
    std::map<Handle, SdlSound> sounds;
    std::map<Handle, SdlMusic> music;
    Handle music_playing = 0;  // the piece last started and not stopped since
    std::vector<std::string> font_files;
    std::unordered_map<TextKey, CachedText, TextKeyHash> text_cache;
    // The software renderer blends a stretched picture pixel by pixel without any fast
    // path; pictures drawn stretched are kept here at the size they were drawn, by handle,
    // width and height, so that the next draws are plain blends.
    bool software_renderer = false;
    std::map<std::tuple<Handle, int, int>, TexturePtr> scaled;

    // Input
    Pointer pointer;
    // Buttons pressed during the last batch of events: a click whose press and release
    // both arrive within one frame still counts as down for that frame.
    int clicked = 0;
    int wheel = 0;
    std::deque<std::string> dropped;
    std::deque<FrameInput> scripted;
    std::vector<Key> scripted_keys;
    bool cursor_shown = true;
    // The window fills the screen (Offscreen mode only remembers what was asked).
    bool fullscreen = false;
    bool text_active = false;
    // The Escape that closed the text field is the field's until it is let go, so it does
    // not also count as held by the game.
    bool escape_taken = false;
    int text_x = 0, text_y = 0, text_max = 0;
    std::string text;  // Shift-JIS
    TextInputState text_result = TextInputState::Idle;
    Handle text_font = kNoHandle;

    // Asks for vsync unless the window's display refreshes slower than 60 Hz (the pacer
    // then keeps 60 frames a second by itself), and tells the pacer what the renderer did.
    void ChooseVsync();
    // The screen pixel under a point of the window, outside the screen over the bars.
    void MapToScreen(int wx, int wy, int& sx, int& sy) const;
    // Maps the pointer's last known window position again (after the window changed size).
    void RemapPointer();
    void DrawTextInputField();
    void ReleaseAll();
    SDL_Texture* TextTexture(Handle font, std::string_view line_sjis, Color color, Color edge,
                             int& w, int& h);
    void TrimTextCache();
    // The picture at w x h, made on first use; nullptr when it cannot be made.
    SDL_Texture* ScaledPicture(Handle handle, const SdlPicture& picture, int w, int h);
};

void SetDrawColor(SDL_Renderer* r, Color color, int alpha);
SDL_Color ToSdlColor(Color color, int alpha = 255);

}  // namespace kit
