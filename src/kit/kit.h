// The platform layer: window, drawing, fonts, sound, input, files and random numbers.
//
// Game code reaches the machine only through these functions. They forward to the
// installed Backend: the SDL2 backend for the real window (src/kit/sdl/), or the
// headless backend that tests use (no display, no sound device, a log of every draw).
//
// Conventions (the game's own, carried through the whole codebase):
//  - Handles are plain ints; -1 means "no handle". A handle that failed to load is -1,
//    and every operation on -1 is a harmless no-op.
//  - Texts are Shift-JIS (CP932) bytes; a line feed byte starts a new line when drawn.
//  - Colours are 0xRRGGBB. Alpha is 0..255 (255 opaque).
//  - Boxes are given as top-left and bottom-right corners; the bottom-right is exclusive.
//  - Paths are Shift-JIS like every other text; the kit opens the file under its UTF-8
//    name, so content files keep readable names on disk.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

using Handle = int;
using Color = std::uint32_t;

constexpr Handle kNoHandle = -1;
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

class Backend;
class DrawLog;

// ---- Lifetime ---------------------------------------------------------------------------

// Installs the backend every call below forwards to. Replacing a backend releases the old
// one with everything it loaded.
void Install(std::unique_ptr<Backend> backend);
// The installed backend, or nullptr.
Backend* Installed();

// Opens the window (or the headless stand-in). Returns 0, or -1 with a reason in
// LastError() when the platform cannot start.
int Init(std::string_view title_sjis);
void Shutdown();
const std::string& LastError();

// Shows what was drawn since the last clear and waits for the next 1/60 s.
void Present();
// Handles pending window events. Returns false once the window has been closed.
bool ProcessMessages();
// Clears the whole screen to black.
void ClearScreen();
// Saves the 800 x 600 screen as a PNG file. Returns false on failure.
bool SaveScreenPng(const std::string& path);
// Whether the window fills the screen. The player toggles it with F11 or Alt+Enter; asked
// for before Init, the window opens that way.
void SetFullscreen(bool on);
bool Fullscreen();

// ---- Pictures ---------------------------------------------------------------------------

Handle LoadPicture(const std::string& path);
// Loads a picture and cuts it into columns x rows equal frames, row by row. Fills
// `frames` (resized to count) and returns true, or leaves it empty and returns false.
bool LoadPictureFrames(const std::string& path, int columns, int rows, int frame_width,
                       int frame_height, std::vector<Handle>& frames);
bool PictureSize(Handle picture, int& width, int& height);
void DeletePicture(Handle picture);

enum class Blend { Alpha, Add };

void DrawPicture(int x, int y, Handle picture, int alpha = 255);
// Draws the picture stretched into the box (x1, y1)-(x2, y2).
void DrawPictureStretched(int x1, int y1, int x2, int y2, Handle picture, int alpha = 255);
// Draws the picture centred at (cx, cy) revealed clockwise from the top by `percent`.
void DrawCircleGauge(int cx, int cy, double percent, Handle picture);

// ---- Shapes -----------------------------------------------------------------------------

void DrawLine(int x1, int y1, int x2, int y2, Color color, int thickness = 1, int alpha = 255);
void DrawBox(int x1, int y1, int x2, int y2, Color color, bool filled, int alpha = 255);
void DrawTriangle(int x1, int y1, int x2, int y2, int x3, int y3, Color color, bool filled,
                  int alpha = 255);
void DrawCircle(int cx, int cy, int radius, Color color, bool filled, int thickness = 1,
                int alpha = 255);
// A soft beam: a rectangle centred at (cx, cy) whose long axis lies at `angle` radians
// (counter-clockwise from the x axis, as on a screen whose y grows downwards the caller
// negates), brightest on its centre line and fading out toward its edges.
void DrawBeam(double cx, double cy, double half_length, double half_thickness, Color color,
              double angle);

// ---- Fonts ------------------------------------------------------------------------------

// Registers a font file for this process; CreateFont then finds its face by name.
bool RegisterFontFile(const std::string& path);
// Creates a font of a face (Shift-JIS name) and pixel size, anti-aliased with an edge.
Handle CreateFont(std::string_view face_sjis, int size, int thickness);
void DeleteFont(Handle font);
void DrawText(int x, int y, std::string_view text_sjis, Color color, Handle font,
              Color edge = 0x000000);
int TextWidth(std::string_view text_sjis, Handle font);
int FontSize(Handle font);

// ---- Sound ------------------------------------------------------------------------------

// Loads a sound that can play up to `buffers` overlapping copies. Returns -1 on failure.
Handle LoadSound(const std::string& path, int buffers);
// Opens a music piece, which is decoded while it plays instead of all at once: a long piece
// starts at once and holds a few kilobytes instead of its whole length. One piece plays at
// a time; starting one stops another. The handle takes the calls below like a sound's.
Handle LoadMusic(const std::string& path);
void DeleteSound(Handle sound);
// Volume 0..255, applied to copies playing now and to later ones.
void SetSoundVolume(Handle sound, int volume);
void PlaySound(Handle sound, bool loop);
bool SoundPlaying(Handle sound);
void StopSound(Handle sound);

// ---- Input ------------------------------------------------------------------------------

enum MouseButton : int { kMouseLeft = 1, kMouseRight = 2, kMouseMiddle = 4 };

struct Pointer {
    // On the 800 x 600 screen; outside 0..799 x 0..599 while over a letterboxed window's
    // black bars, so that nothing is hit there.
    int x = 0;
    int y = 0;
    int buttons = 0;  // kMouseLeft | kMouseRight | kMouseMiddle while held
};

enum class Key { Escape, Space, Enter, Backspace };

Pointer ReadPointer();
// Wheel notches since the last call; positive when turned away from the player.
int TakeWheel();
bool KeyHeld(Key key);
// The next file dropped on the window, one per call (its path in Shift-JIS).
std::optional<std::string> TakeDroppedFile();
void ShowSystemCursor(bool shown);

// A one-line text field drawn at (x, y) that takes at most `max_chars` characters.
enum class TextInputState { Idle, Editing, Confirmed, Cancelled };
void BeginTextInput(int x, int y, int max_chars);
// While Editing the field is drawn by the kit in Present. Confirmed and Cancelled are
// reported once; the text (Shift-JIS) is returned with Confirmed.
TextInputState PollTextInput(std::string& text_sjis);

// ---- Files ------------------------------------------------------------------------------

// The whole file, or nothing when it cannot be opened.
std::optional<std::string> ReadFile(const std::string& path);
bool FileExists(const std::string& path);

// ---- Random numbers ---------------------------------------------------------------------

void SeedRandom(std::uint32_t seed);
// A uniformly distributed integer from 0 to n inclusive (0 when n <= 0).
int Random(int n);
// The random source's whole state as text, and back: a battle saved with it draws the
// same numbers after loading. SetRandomState refuses a text that is not such a state
// and leaves the source as it was.
std::string RandomState();
bool SetRandomState(const std::string& state);

// ---- Frames -----------------------------------------------------------------------------

// Number of frames presented since Init.
std::uint64_t FrameNumber();

// Draw calls of every frame go to `log` (nullptr stops recording).
void RecordDrawsTo(DrawLog* log);

// While one lives, draw calls go nowhere and are not recorded: for frames the game runs
// through without showing them.
class UnshownDrawing {
public:
    UnshownDrawing();
    ~UnshownDrawing();
    UnshownDrawing(const UnshownDrawing&) = delete;
    UnshownDrawing& operator=(const UnshownDrawing&) = delete;
};

}  // namespace kit
