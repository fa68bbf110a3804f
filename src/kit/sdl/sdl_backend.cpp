/*
 * Runs the SDL backend's frame cycle: start-up and teardown, showing the 800 x 600 target
 * letterboxed in the window, turning SDL events into pointer, wheel, key, drop and text state, and
 * reading pixels back for screenshots and tests. All state lives in the shared Impl, so Init must
 * succeed before drawing, and every call checks for a renderer to survive a failed or finished
 * Init. Each frame the game calls ProcessMessages, draws into the target, then calls Present.
 * Offscreen mode replays queued FrameInput instead of polling events and never shows anything.
 */
#include "kit/sdl/sdl_backend.h"

#include <SDL_image.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "kit/letterbox.h"
#include "kit/sdl/sdl_impl.h"
#include "kit/sjis.h"

namespace kit {

// Color packs 0xRRGGBB, so each shift takes one byte: 0x202040 gives r 0x20, g 0x20, b 0x40. Alpha
// is clamped, so 300 becomes 255 and -5 becomes 0.
SDL_Color ToSdlColor(Color color, int alpha) {
    return SDL_Color{static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
                     static_cast<Uint8>(color), static_cast<Uint8>(std::clamp(alpha, 0, 255))};
}

void SetDrawColor(SDL_Renderer* r, Color color, int alpha) {
    SDL_Color c = ToSdlColor(color, alpha);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    // Alpha of 255 or more overwrites the destination with no blending; anything lower blends.
    SDL_SetRenderDrawBlendMode(r, alpha >= 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

namespace {

// The system libraries behind SDL (sound servers, ALSA) print their own complaints while
// probing for devices; the game keeps no log, so they are silenced while the kit starts.
class QuietStderr {
public:
    // Flushes first so output already buffered reaches the real stderr. If either descriptor
    // cannot be had, stderr is left as it was. The /dev/null descriptor is closed because dup2 has
    // made fd 2 a copy of it.
    QuietStderr() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    // Flushes what was written while quiet into /dev/null before fd 2 is pointed back at the saved
    // descriptor.
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }
    // A copy would restore and close the same saved descriptor a second time.
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace

SdlBackend::SdlBackend(Mode mode) : impl_(std::make_unique<Impl>()) { impl_->mode = mode; }

// Shutdown returns at once when video_up is false, so a failed Init or an earlier Shutdown makes
// this harmless.
SdlBackend::~SdlBackend() { Shutdown(); }

// Each ProcessMessages call in Offscreen mode takes at most one queued entry.
void SdlBackend::Queue(const FrameInput& input) { impl_->scripted.push_back(input); }

// Returns 0, or -1 with `error` filled. `quiet` lives until return, so audio probing is silenced
// too. After SDL_Init succeeds, each failure calls Shutdown to undo what was made.
int SdlBackend::Init(std::string_view title_sjis, std::string& error) {
    Impl& m = *impl_;
    QuietStderr quiet;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (m.mode == Mode::Window) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return -1;
        }
        // Set at once so that a Shutdown on a later failure still calls SDL_Quit.
        m.video_up = true;
        // Without a display SDL falls back to drivers that draw nowhere: no window then.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
            error = "cannot open a window: no display found (is DISPLAY set?)";
            Shutdown();
            return -1;
        }
        const std::string title = ToUtf8(title_sjis);
        // The window opens at the screen's size, and fullscreen if SetFullscreen was called before
        // Init.
        m.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    kScreenWidth, kScreenHeight,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                        (m.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
        if (!m.window) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            Shutdown();
            return -1;
        }
        m.renderer = SDL_CreateRenderer(m.window, -1,
                                        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                            SDL_RENDERER_PRESENTVSYNC);
        if (!m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
        if (!m.renderer) {
            error = std::string("cannot create a renderer: ") + SDL_GetError();
            Shutdown();
            return -1;
        }
        // Runs after the renderer exists, because it reads the renderer's flags back.
        m.ChooseVsync();
        // The game draws only into this 800 x 600 texture; Present scales it into the window.
        m.target = SDL_CreateTexture(m.renderer, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_TARGET, kScreenWidth, kScreenHeight);
        if (!m.target) {
            error = std::string("cannot create the screen buffer: ") + SDL_GetError();
            Shutdown();
            return -1;
        }
        // Outside Present the render target is always this texture.
        SDL_SetRenderTarget(m.renderer, m.target);
        SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
        // Text input stays off until BeginTextInput starts it.
        SDL_StopTextInput();
    } else {
        if (SDL_Init(0) != 0) {
            error = std::string("cannot start SDL: ") + SDL_GetError();
            return -1;
        }
        m.video_up = true;
        // Offscreen mode has no target texture: drawing lands straight in this surface.
        m.surface = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32,
                                                   SDL_PIXELFORMAT_ARGB8888);
        m.renderer = m.surface ? SDL_CreateSoftwareRenderer(m.surface) : nullptr;
        if (!m.renderer) {
            error = std::string("cannot create an offscreen renderer: ") + SDL_GetError();
            Shutdown();
            return -1;
        }
    }
    SDL_RendererInfo info{};
    m.software_renderer =
        SDL_GetRendererInfo(m.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // On failure ttf_up stays false, so Shutdown skips TTF_Quit.
    if (TTF_Init() == 0) m.ttf_up = true;

    // A missing sound device is not fatal: the game runs silent.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // 44.1 kHz, 16-bit, stereo, 1024-sample buffer, then 64 effect channels. If opening fails
        // the audio subsystem is closed again; audio_up stays false and every load returns
        // kNoHandle.
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
            Mix_AllocateChannels(64);
            m.audio_up = true;
        } else {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    // Starts the target black.
    SetDrawColor(m.renderer, 0, 255);
    SDL_RenderClear(m.renderer);
    return 0;
}

// A failed display lookup falls back to display 0. Example: a 50 Hz display turns vsync off; 60
// Hz, 144 Hz or an unreported rate of 0 turns it on. The pacer is told whether vsync really took
// effect by reading the flag back, since the request may not be honoured.
void SdlBackend::Impl::ChooseVsync() {
    // Frames are counted, so a display slower than 60 Hz must not hold the loop back; any
    // faster one may pace it, the pacer keeping it at 60.
    SDL_DisplayMode dm;
    const int display = SDL_GetWindowDisplayIndex(window);
    const bool slow_display = SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &dm) == 0 &&
                              dm.refresh_rate > 0 && dm.refresh_rate < 59;
    SDL_RenderSetVSync(renderer, slow_display ? 0 : 1);
    SDL_RendererInfo info{};
    pacer.SetDisplayPaces(SDL_GetRendererInfo(renderer, &info) == 0 &&
                          (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0);
}

// Every channel and the music are halted before chunks and pieces are freed, but only when the
// mixer is open. Clearing music_playing keeps a later check from matching a freed handle.
void SdlBackend::Impl::ReleaseAll() {
    for (auto& [k, t] : text_cache) SDL_DestroyTexture(t.texture);
    text_cache.clear();
    scaled.clear();
    pictures.clear();
    for (auto& [h, f] : fonts) {
        if (f.face) TTF_CloseFont(f.face);
        if (f.outline) TTF_CloseFont(f.outline);
    }
    fonts.clear();
    if (audio_up) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    for (auto& [h, s] : sounds)
        if (s.chunk) Mix_FreeChunk(s.chunk);
    sounds.clear();
    for (auto& [h, s] : music)
        if (s.music) Mix_FreeMusic(s.music);
    music.clear();
    music_playing = 0;
}

// Resources go while the mixer and renderer still exist, the target texture before its renderer,
// the renderer before its surface and window, and SDL_Quit last. Nulling the pointers makes later
// calls see no renderer and return early.
void SdlBackend::Shutdown() {
    Impl& m = *impl_;
    if (!m.video_up) return;
    m.ReleaseAll();
    if (m.audio_up) Mix_CloseAudio();
    m.audio_up = false;
    if (m.ttf_up) TTF_Quit();
    m.ttf_up = false;
    IMG_Quit();
    if (m.target) SDL_DestroyTexture(m.target);
    if (m.renderer) SDL_DestroyRenderer(m.renderer);
    if (m.surface) SDL_FreeSurface(m.surface);
    if (m.window) SDL_DestroyWindow(m.window);
    m.target = nullptr;
    m.renderer = nullptr;
    m.surface = nullptr;
    m.window = nullptr;
    SDL_Quit();
    m.video_up = false;
}

// Without mouse focus the pointer keeps its last screen position.
void SdlBackend::Impl::RemapPointer() {
    if (SDL_GetMouseFocus() != window) return;
    int wx = 0, wy = 0;
    SDL_GetMouseState(&wx, &wy);
    MapToScreen(wx, wy, pointer.x, pointer.y);
}

// Example: a 1600 x 600 window shows the screen at x 400..1199, so window x 400 maps to 0 and x
// 399 to -1. On a 2x display, an 800 x 600 window with a 1600 x 1200 drawable maps window x 400 to
// screen x 400.
void SdlBackend::Impl::MapToScreen(int wx, int wy, int& sx, int& sy) const {
    // Window coordinates may differ from drawable pixels on high-density screens.
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetWindowSizeInPixels(window, &dw, &dh);
    const ScreenPoint p = WindowToScreen(wx, wy, ww, wh, dw, dh);
    sx = p.x;
    sy = p.y;
}

// The frame counter rises in both modes; it drives the caret blink. Letterbox is fed the
// renderer's output size in pixels, the same size MapToScreen uses, so picture and pointer agree.
// Clearing the default target first paints the bars black, and the target is selected again so the
// next frame draws into it.
void SdlBackend::Present() {
    Impl& m = *impl_;
    if (!m.renderer) return;
    ++m.frame;
    if (m.mode == Mode::Offscreen) return;
    if (m.text_active) m.DrawTextInputField();
    SDL_SetRenderTarget(m.renderer, nullptr);
    SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 255);
    SDL_RenderClear(m.renderer);
    int dw = 0, dh = 0;
    SDL_GetRendererOutputSize(m.renderer, &dw, &dh);
    const ScreenBox box = Letterbox(dw, dh);
    const SDL_Rect to{box.x, box.y, box.w, box.h};
    SDL_RenderCopy(m.renderer, m.target, nullptr, &to);
    SDL_RenderPresent(m.renderer);
    SDL_SetRenderTarget(m.renderer, m.target);
    m.pacer.FramePresented();
    m.TrimTextCache();
}

bool SdlBackend::ProcessMessages() {
    Impl& m = *impl_;
    if (!m.renderer) return false;
    // Each call clears the scripted keys, so a key lasts one frame; the wheel adds up until
    // TakeWheel. With nothing queued the pointer keeps its state. A close_window entry returns
    // false after the rest of its frame has been applied.
    if (m.mode == Mode::Offscreen) {
        m.scripted_keys.clear();
        if (!m.scripted.empty()) {
            FrameInput in = std::move(m.scripted.front());
            m.scripted.pop_front();
            m.pointer = {in.x, in.y, in.buttons};
            m.wheel += in.wheel;
            m.scripted_keys = in.keys;
            for (auto& f : in.dropped_files) m.dropped.push_back(f);
            if (in.toggle_fullscreen) SetFullscreen(!m.fullscreen);
            if (in.close_window) return false;
        }
        return true;
    }
    SDL_Event e;
    bool open = true;
    // Reset every call, so a press and release within one frame still reach ReadPointer for that
    // frame.
    m.clicked = 0;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) m.ChooseVsync();
                // A window resized or made fullscreen under a still pointer moves the picture
                // under it, and a window that opens under the pointer gets no motion: the
                // pointer's window position is mapped again through the letterbox.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_ENTER)
                    m.RemapPointer();
                break;
            case SDL_MOUSEMOTION: m.MapToScreen(e.motion.x, e.motion.y, m.pointer.x, m.pointer.y); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // Other buttons give 0, which leaves the button bits unchanged.
                const int bit = e.button.button == SDL_BUTTON_LEFT    ? kMouseLeft
                                : e.button.button == SDL_BUTTON_RIGHT  ? kMouseRight
                                : e.button.button == SDL_BUTTON_MIDDLE ? kMouseMiddle
                                                                        : 0;
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    m.pointer.buttons |= bit;
                    m.clicked |= bit;
                } else {
                    m.pointer.buttons &= ~bit;
                }
                m.MapToScreen(e.button.x, e.button.y, m.pointer.x, m.pointer.y);
                break;
            }
            case SDL_MOUSEWHEEL: {
                int y = e.wheel.y;
                // Flipped scrolling is turned back so positive y means the same direction on every
                // device.
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
                m.wheel += y;
                break;
            }
            case SDL_DROPFILE:
                if (e.drop.file) {
                    // SDL allocates the dropped path and leaves freeing it to the receiver.
                    m.dropped.push_back(ToSjis(e.drop.file));
                    SDL_free(e.drop.file);
                }
                break;
            case SDL_TEXTINPUT:
                if (m.text_active) {
                    const std::string add = ToSjis(e.text.text);
                    // Walks whole characters and skips any that would pass text_max, counted in
                    // bytes. With a limit of 10 and 9 bytes held, a two-byte character is dropped
                    // but a following one-byte character is still added.
                    for (size_t i = 0; i < add.size();) {
                        const size_t n = IsSjisLead(static_cast<unsigned char>(add[i])) ? 2 : 1;
                        if (static_cast<int>(m.text.size() + n) <= m.text_max) m.text.append(add, i, n);
                        i += n;
                    }
                }
                break;
            case SDL_KEYDOWN: {
                const SDL_Keycode key = e.key.keysym.sym;
                const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
                // Checked before the text field, so Alt+Enter toggles fullscreen and does not
                // confirm the field.
                if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
                    SetFullscreen(!Fullscreen());
                } else if (m.text_active) {
                    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
                        m.text_active = false;
                        m.text_result = TextInputState::Confirmed;
                        SDL_StopTextInput();
                    } else if (key == SDLK_ESCAPE) {
                        m.text_active = false;
                        m.text_result = TextInputState::Cancelled;
                        // The Escape that cancels the field stays hidden from KeyHeld until it is
                        // released, so the game does not also take it as a held Escape.
                        m.escape_taken = true;
                        SDL_StopTextInput();
                    } else if (key == SDLK_BACKSPACE && !m.text.empty()) {
                        // Remove the last whole character (one or two bytes).
                        size_t i = 0, last = 0;
                        while (i < m.text.size()) {
                            last = i;
                            i += IsSjisLead(static_cast<unsigned char>(m.text[i])) ? 2 : 1;
                        }
                        m.text.erase(last);
                    }
                }
                break;
            }
            case SDL_KEYUP:
                // Releasing Escape lets KeyHeld report it again.
                if (e.key.keysym.sym == SDLK_ESCAPE) m.escape_taken = false;
                break;
            default: break;
        }
    }
    return open;
}

void SdlBackend::Clear() {
    Impl& m = *impl_;
    if (!m.renderer) return;
    SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 255);
    SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_NONE);
    SDL_RenderClear(m.renderer);
}

void SdlBackend::SetFullscreen(bool on) {
    Impl& m = *impl_;
    // Before the window exists the wish is kept, and the window opens that way.
    if (m.window && SDL_SetWindowFullscreen(m.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        return;
    m.fullscreen = on;
}

bool SdlBackend::Fullscreen() { return impl_->fullscreen; }

// Reads the renderer's current target: the 800 x 600 texture in Window mode, the surface in
// Offscreen mode. Both surfaces are freed on every path.
bool SdlBackend::SaveScreenPng(const std::string& path) {
    Impl& m = *impl_;
    if (!m.renderer) return false;
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return false;
    bool ok = SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                   shot->pitch) == 0;
    if (ok) {
        // The picture is opaque whatever alpha the drawing left behind.
        SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGB24, 0);
        ok = rgb && IMG_SavePNG(rgb, path.c_str()) == 0;
        if (rgb) SDL_FreeSurface(rgb);
    }
    SDL_FreeSurface(shot);
    return ok;
}

Color SdlBackend::PixelAt(int x, int y) {
    Impl& m = *impl_;
    if (!m.renderer) return 0;
    Uint32 pixel = 0;
    SDL_Rect one{x, y, 1, 1};
    // A failed read gives 0, the same as black; the alpha byte is masked off.
    if (SDL_RenderReadPixels(m.renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0) return 0;
    return pixel & 0xFFFFFF;
}

Pointer SdlBackend::ReadPointer() {
    Pointer p = impl_->pointer;
    // Adds this frame's presses, so a click shorter than a frame still shows as held once.
    p.buttons |= impl_->clicked;
    return p;
}

// Returns the sum since the last call and starts again at zero.
int SdlBackend::TakeWheel() {
    const int w = impl_->wheel;
    impl_->wheel = 0;
    return w;
}

bool SdlBackend::KeyHeld(Key key) {
    Impl& m = *impl_;
    // Offscreen, a key is held only in the frame whose queued entry lists it.
    if (m.mode == Mode::Offscreen)
        return std::find(m.scripted_keys.begin(), m.scripted_keys.end(), key) != m.scripted_keys.end();
    if (m.text_active) return false;  // keys belong to the text field while it is open
    if (key == Key::Escape && m.escape_taken) return false;
    // Reads scancodes, so a key is found by its position on the keyboard, not by layout.
    const Uint8* state = SDL_GetKeyboardState(nullptr);
    switch (key) {
        case Key::Escape: return state[SDL_SCANCODE_ESCAPE];
        case Key::Space: return state[SDL_SCANCODE_SPACE];
        case Key::Enter: return state[SDL_SCANCODE_RETURN];
        case Key::Backspace: return state[SDL_SCANCODE_BACKSPACE];
    }
    return false;
}

std::optional<std::string> SdlBackend::TakeDroppedFile() {
    // Dropped files come out first in, first out, one per call.
    if (impl_->dropped.empty()) return std::nullopt;
    std::string f = std::move(impl_->dropped.front());
    impl_->dropped.pop_front();
    return f;
}

void SdlBackend::ShowSystemCursor(bool shown) {
    // SDL is called only when the wish changes; Offscreen mode has no cursor to show.
    if (shown == impl_->cursor_shown || impl_->mode == Mode::Offscreen) return;
    impl_->cursor_shown = shown;
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

// Starts a fresh field with empty text; SDL's text input is started only in Window mode.
void SdlBackend::BeginTextInput(int x, int y, int max_chars) {
    Impl& m = *impl_;
    m.text_active = true;
    m.text_x = x;
    m.text_y = y;
    m.text_max = max_chars;
    m.text.clear();
    m.text_result = TextInputState::Editing;
    if (m.mode == Mode::Window) SDL_StartTextInput();
}

// Editing while the field is open. Once it closes, Confirmed or Cancelled is reported to one poll
// and then Idle: Enter gives one Confirmed with the text, then Idle. Only Confirmed writes
// `text_sjis`.
TextInputState SdlBackend::PollTextInput(std::string& text_sjis) {
    Impl& m = *impl_;
    if (m.text_active) return TextInputState::Editing;
    const TextInputState r = m.text_result;
    if (r == TextInputState::Confirmed) text_sjis = m.text;
    if (r != TextInputState::Editing) m.text_result = TextInputState::Idle;
    return r;
}

// Falls back to the first font when none is chosen. The box is 16 * 17 + 8 = 280 by 28 pixels with
// a 4-pixel margin. The caret sits one pixel past the text's width, at the left edge when the text
// is empty, and shows for 30 frames of every 60.
void SdlBackend::Impl::DrawTextInputField() {
    // A plain field: white box, the text and a caret, on top of the frame.
    if (text_font == kNoHandle && !fonts.empty()) text_font = fonts.begin()->first;
    SetDrawColor(renderer, 0x202040, 255);
    SDL_Rect box{text_x - 4, text_y - 4, 16 * 17 + 8, 28};
    SDL_RenderFillRect(renderer, &box);
    SetDrawColor(renderer, 0xFFFFFF, 255);
    SDL_RenderDrawRect(renderer, &box);
    int w = 0, h = 0;
    if (!text.empty()) {
        if (SDL_Texture* t = TextTexture(text_font, text, 0xFFFFFF, 0x000000, w, h)) {
            // Placed as DrawText places a line: in the cell from text_y down.
            const SdlFont& f = fonts[text_font];
            const int edge = f.outline ? f.edge : 0;
            SDL_Rect dst{text_x - edge, text_y - f.top - edge, w, h};
            SDL_RenderCopy(renderer, t, nullptr, &dst);
        }
    }
    if ((frame / 30) % 2 == 0) {
        SetDrawColor(renderer, 0xFFFFFF, 255);
        SDL_RenderDrawLine(renderer, text_x + w + 1, text_y, text_x + w + 1, text_y + 20);
    }
}

}  // namespace kit
