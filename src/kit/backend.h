// The interface a platform implements for the kit (see kit.h for what each call means).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/kit.h"

namespace kit {

// Every call is pure virtual, so a platform must supply all of them. Text arguments carry
// Shift-JIS bytes, and paths arrive already native.
class Backend {
public:
    virtual ~Backend() = default;

    // Returns an int status and fills error on failure. The headless version gives -1 with its
    // message, or 0.
    virtual int Init(std::string_view title_sjis, std::string& error) = 0;
    virtual void Shutdown() = 0;
    virtual void Present() = 0;
    // False means the window is closing. StartupLoad stops and returns -1 on it.
    virtual bool ProcessMessages() = 0;
    virtual void Clear() = 0;
    virtual bool SaveScreenPng(const std::string& path) = 0;
    virtual void SetFullscreen(bool on) = 0;
    virtual bool Fullscreen() = 0;

    virtual Handle LoadPicture(const std::string& path) = 0;
    // The headless version appends columns*rows handles to frames, each of them frame_width by
    // frame_height.
    virtual bool LoadPictureFrames(const std::string& path, int columns, int rows,
                                   int frame_width, int frame_height,
                                   std::vector<Handle>& frames) = 0;
    virtual bool PictureSize(Handle picture, int& width, int& height) = 0;
    virtual void DeletePicture(Handle picture) = 0;
    virtual void DrawPicture(int x, int y, Handle picture, int alpha) = 0;
    virtual void DrawPictureStretched(int x1, int y1, int x2, int y2, Handle picture,
                                      int alpha) = 0;
    virtual void DrawCircleGauge(int cx, int cy, double percent, Handle picture) = 0;

    virtual void DrawLine(int x1, int y1, int x2, int y2, Color color, int thickness,
                          int alpha) = 0;
    virtual void DrawBox(int x1, int y1, int x2, int y2, Color color, bool filled,
                         int alpha) = 0;
    virtual void DrawTriangle(int x1, int y1, int x2, int y2, int x3, int y3, Color color,
                              bool filled, int alpha) = 0;
    virtual void DrawCircle(int cx, int cy, int radius, Color color, bool filled,
                            int thickness, int alpha) = 0;
    virtual void DrawBeam(double cx, double cy, double half_length, double half_thickness,
                          Color color, double angle) = 0;

    virtual bool RegisterFontFile(const std::string& path) = 0;
    // Startup passes thickness 5 for every font it makes.
    virtual Handle CreateFont(std::string_view face_sjis, int size, int thickness) = 0;
    virtual void DeleteFont(Handle font) = 0;
    virtual void DrawText(int x, int y, std::string_view text_sjis, Color color, Handle font,
                          Color edge) = 0;
    virtual int TextWidth(std::string_view text_sjis, Handle font) = 0;
    virtual int FontSize(Handle font) = 0;

    // LoadMusic in the headless version loads through this with buffers set to 1.
    virtual Handle LoadSound(const std::string& path, int buffers) = 0;
    virtual Handle LoadMusic(const std::string& path) = 0;
    virtual void DeleteSound(Handle sound) = 0;
    virtual void SetSoundVolume(Handle sound, int volume) = 0;
    virtual void PlaySound(Handle sound, bool loop) = 0;
    virtual bool SoundPlaying(Handle sound) = 0;
    virtual void StopSound(Handle sound) = 0;

    virtual Pointer ReadPointer() = 0;
    // Returns the wheel movement gathered since the last call and resets it to zero, as the
    // headless version does.
    virtual int TakeWheel() = 0;
    virtual bool KeyHeld(Key key) = 0;
    // Hands out one dropped path per call, oldest first, and nullopt once none are left.
    virtual std::optional<std::string> TakeDroppedFile() = 0;
    virtual void ShowSystemCursor(bool shown) = 0;
    virtual void BeginTextInput(int x, int y, int max_chars) = 0;
    // In the headless version this reports Editing until the text is confirmed or cancelled. It
    // gives the text only on Confirmed, reports that result once, and is then Idle.
    virtual TextInputState PollTextInput(std::string& text_sjis) = 0;
};

}  // namespace kit
