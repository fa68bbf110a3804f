// A backend without display or sound device: the game runs the same code, driven by a
// script of input per frame, and every draw is recorded by the kit (see draw_log.h).
// Pictures are not decoded (their size comes from the file header), texts are measured
// with a fixed rule (full-width characters are `size` wide, half-width `size / 2`), and
// sounds "play" for a number of frames taken from the file (WAV) or a fixed guess.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "kit/backend.h"

namespace kit {

// What the player does in one frame.
struct FrameInput {
    int x = 0;
    int y = 0;
    int buttons = 0;  // kMouseLeft | kMouseRight | kMouseMiddle held during the frame
    int wheel = 0;    // notches, positive away from the player
    std::vector<Key> keys;
    std::vector<std::string> dropped_files;
    std::string typed_sjis;  // text typed into an open text field
    bool confirm_text = false;
    bool cancel_text = false;
    bool close_window = false;
    bool toggle_fullscreen = false;  // F11
};

struct SoundEvent {
    enum class Kind { Play, Stop, Volume };
    Kind kind;
    Handle sound;
    std::uint64_t frame;
    bool loop = false;
    int volume = 0;
};

class HeadlessBackend final : public Backend {
public:
    // Queues the input of the next frames; each ProcessMessages takes one entry. With the
    // queue empty the pointer and buttons stay as they were.
    void Queue(const FrameInput& input) { inputs_.push_back(input); }
    size_t QueuedFrames() const { return inputs_.size(); }
    // Makes Init fail, as when no display can be opened.
    void FailInit(std::string reason) { fail_init_ = std::move(reason); }

    const std::vector<SoundEvent>& SoundEvents() const { return sound_events_; }
    void ClearSoundEvents() { sound_events_.clear(); }
    int SoundVolume(Handle sound) const;
    const std::string& SoundPath(Handle sound) const;
    bool CursorShown() const { return cursor_shown_; }
    size_t LivePictures() const { return pictures_.size(); }
    size_t LiveSounds() const { return sounds_.size(); }

    int Init(std::string_view title_sjis, std::string& error) override;
    void Shutdown() override {}
    void Present() override;
    bool ProcessMessages() override;
    void Clear() override {}
    bool SaveScreenPng(const std::string& path) override;
    void SetFullscreen(bool on) override { fullscreen_ = on; }
    bool Fullscreen() override { return fullscreen_; }

    Handle LoadPicture(const std::string& path) override;
    bool LoadPictureFrames(const std::string& path, int columns, int rows, int frame_width,
                           int frame_height, std::vector<Handle>& frames) override;
    bool PictureSize(Handle picture, int& width, int& height) override;
    void DeletePicture(Handle picture) override { pictures_.erase(picture); }
    void DrawPicture(int, int, Handle, int) override {}
    void DrawPictureStretched(int, int, int, int, Handle, int) override {}
    void DrawCircleGauge(int, int, double, Handle) override {}
    void DrawLine(int, int, int, int, Color, int, int) override {}
    void DrawBox(int, int, int, int, Color, bool, int) override {}
    void DrawTriangle(int, int, int, int, int, int, Color, bool, int) override {}
    void DrawCircle(int, int, int, Color, bool, int, int) override {}
    void DrawBeam(double, double, double, double, Color, double) override {}

    bool RegisterFontFile(const std::string& path) override;
    Handle CreateFont(std::string_view face_sjis, int size, int thickness) override;
    void DeleteFont(Handle font) override { fonts_.erase(font); }
    void DrawText(int, int, std::string_view, Color, Handle, Color) override {}
    int TextWidth(std::string_view text_sjis, Handle font) override;
    int FontSize(Handle font) override;

    Handle LoadSound(const std::string& path, int buffers) override;
    Handle LoadMusic(const std::string& path) override;
    void DeleteSound(Handle sound) override { sounds_.erase(sound); }
    void SetSoundVolume(Handle sound, int volume) override;
    void PlaySound(Handle sound, bool loop) override;
    bool SoundPlaying(Handle sound) override;
    void StopSound(Handle sound) override;

    Pointer ReadPointer() override { return pointer_; }
    int TakeWheel() override;
    bool KeyHeld(Key key) override;
    std::optional<std::string> TakeDroppedFile() override;
    void ShowSystemCursor(bool shown) override { cursor_shown_ = shown; }
    void BeginTextInput(int x, int y, int max_chars) override;
    TextInputState PollTextInput(std::string& text_sjis) override;

private:
    struct Picture {
        int width = 0;
        int height = 0;
    };
    struct Sound {
        std::string path;
        int volume = 255;
        int length_frames = 60;
        int copies_playing = 0;
        bool looping = false;
        bool music = false;  // streamed: starting it stops any other music
        std::uint64_t ends_at = 0;
    };
    Handle NextHandle() { return next_handle_++; }

    std::string fail_init_;
    std::deque<FrameInput> inputs_;
    FrameInput current_;
    Pointer pointer_;
    int wheel_ = 0;
    std::deque<std::string> dropped_;
    bool cursor_shown_ = true;
    bool fullscreen_ = false;
    bool text_active_ = false;
    int text_max_ = 0;
    std::string text_;
    TextInputState text_result_ = TextInputState::Idle;
    std::uint64_t frame_ = 0;
    Handle next_handle_ = 1;
    std::map<Handle, Picture> pictures_;
    std::map<Handle, int> fonts_;
    std::map<Handle, Sound> sounds_;
    std::vector<SoundEvent> sound_events_;
};

}  // namespace kit
