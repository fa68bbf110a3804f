// The real platform: SDL2 with SDL2_image, SDL2_ttf and SDL2_mixer.
//
// The game always draws an 800 x 600 picture into an offscreen target. In Window mode the
// target is shown scaled and letterboxed in a resizable window (F11 or Alt+Enter toggles
// fullscreen) and mouse positions are mapped back through the same letterbox, so the game
// never sees the real window size (over the black bars the pointer lies off the screen).
// Presents are paced to 60 a second by a FramePacer, with or without vsync. In Offscreen mode there is no window at all: a software renderer draws into a
// surface, which is what tests and tools use to save real screenshots without a display.
#pragma once

#include <memory>

#include "kit/backend.h"
#include "kit/headless_backend.h"

namespace kit {

class SdlBackend final : public Backend {
public:
    enum class Mode { Window, Offscreen };
    explicit SdlBackend(Mode mode);
    ~SdlBackend() override;

    // Offscreen mode: input to replay, one entry per frame (as the headless backend).
    void Queue(const FrameInput& input);
    // The colour of a pixel of the 800 x 600 screen, for tests.
    Color PixelAt(int x, int y);

    int Init(std::string_view title_sjis, std::string& error) override;
    void Shutdown() override;
    void Present() override;
    bool ProcessMessages() override;
    void Clear() override;
    bool SaveScreenPng(const std::string& path) override;
    void SetFullscreen(bool on) override;
    bool Fullscreen() override;

    Handle LoadPicture(const std::string& path) override;
    bool LoadPictureFrames(const std::string& path, int columns, int rows, int frame_width,
                           int frame_height, std::vector<Handle>& frames) override;
    bool PictureSize(Handle picture, int& width, int& height) override;
    void DeletePicture(Handle picture) override;
    void DrawPicture(int x, int y, Handle picture, int alpha) override;
    void DrawPictureStretched(int x1, int y1, int x2, int y2, Handle picture, int alpha) override;
    void DrawCircleGauge(int cx, int cy, double percent, Handle picture) override;
    void DrawLine(int x1, int y1, int x2, int y2, Color color, int thickness, int alpha) override;
    void DrawBox(int x1, int y1, int x2, int y2, Color color, bool filled, int alpha) override;
    void DrawTriangle(int x1, int y1, int x2, int y2, int x3, int y3, Color color, bool filled,
                      int alpha) override;
    void DrawCircle(int cx, int cy, int radius, Color color, bool filled, int thickness,
                    int alpha) override;
    void DrawBeam(double cx, double cy, double half_length, double half_thickness, Color color,
                  double angle) override;

    bool RegisterFontFile(const std::string& path) override;
    Handle CreateFont(std::string_view face_sjis, int size, int thickness) override;
    void DeleteFont(Handle font) override;
    void DrawText(int x, int y, std::string_view text_sjis, Color color, Handle font,
                  Color edge) override;
    int TextWidth(std::string_view text_sjis, Handle font) override;
    int FontSize(Handle font) override;

    Handle LoadSound(const std::string& path, int buffers) override;
    Handle LoadMusic(const std::string& path) override;
    void DeleteSound(Handle sound) override;
    void SetSoundVolume(Handle sound, int volume) override;
    void PlaySound(Handle sound, bool loop) override;
    bool SoundPlaying(Handle sound) override;
    void StopSound(Handle sound) override;

    Pointer ReadPointer() override;
    int TakeWheel() override;
    bool KeyHeld(Key key) override;
    std::optional<std::string> TakeDroppedFile() override;
    void ShowSystemCursor(bool shown) override;
    void BeginTextInput(int x, int y, int max_chars) override;
    TextInputState PollTextInput(std::string& text_sjis) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kit
