// Forwards every kit call to the installed backend, records draws, and keeps the parts
// that do not depend on the platform: files, random numbers and the frame count.
#include "kit/kit.h"

#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <utility>

#include "kit/backend.h"
#include "kit/draw_log.h"
#include "kit/file_roots.h"
#include "kit/sjis.h"

namespace kit {
namespace {

// All kit state lives in this one process-wide object, reached only through State(), so every call
// shares one backend, draw log, error text, frame count and random engine.
struct KitState {
    std::unique_ptr<Backend> backend;
    DrawLog* log = nullptr;
    std::string error;
    std::uint64_t frames = 0;
    // Fixed seed, so runs that never call SeedRandom still draw the same sequence.
    std::mt19937 random{5489u};
    int unshown = 0;  // live UnshownDrawing guards
};

KitState& State() {
    static KitState state;
    return state;
}

Backend* B() { return State().backend.get(); }
// The backend for drawing: none while the frame being run is not shown.
Backend* Drawer() { return State().unshown > 0 ? nullptr : B(); }

// Game code builds paths from its Shift-JIS texts (field types, backgrounds); the file
// system names files in UTF-8. ASCII paths pass unchanged. The game's relative names are
// then placed under their root (file_roots.h).
std::string Native(const std::string& path) {
    // Any byte of 0x80 or above means the path holds Shift-JIS text and must be converted;
    // "bg/a.png" reaches RootedPath as it is.
    for (unsigned char c : path)
        if (c >= 0x80) return RootedPath(ToUtf8(path));
    return RootedPath(path);
}

// Recording is skipped while RecordDrawsTo has set no log.
void Record(DrawCall call) {
    if (DrawLog* log = State().log) log->Add(std::move(call));
}

}  // namespace

// Assigning the unique_ptr destroys any earlier backend; the frame count starts again from zero
// for the new one.
void Install(std::unique_ptr<Backend> backend) {
    State().backend = std::move(backend);
    State().frames = 0;
}

Backend* Installed() { return B(); }

// The error text is cleared first so LastError reports only this attempt; the backend writes its
// reason into the same string.
int Init(std::string_view title_sjis) {
    State().error.clear();
    if (!B()) {
        State().error = "no platform backend installed";
        return -1;
    }
    return B()->Init(title_sjis, State().error);
}

void Shutdown() {
    if (B()) B()->Shutdown();
}

const std::string& LastError() { return State().error; }

// The frame count rises even with no backend installed, so FrameNumber counts Present calls.
void Present() {
    if (B()) B()->Present();
    ++State().frames;
}

bool ProcessMessages() { return B() ? B()->ProcessMessages() : false; }

void SetFullscreen(bool on) {
    if (B()) B()->SetFullscreen(on);
}

bool Fullscreen() { return B() ? B()->Fullscreen() : false; }

// Each clear closes the log's current frame, so one recorded frame holds the draws between two
// clears.
void ClearScreen() {
    if (B()) B()->Clear();
    if (DrawLog* log = State().log) log->EndFrame();
}

bool SaveScreenPng(const std::string& path) { return B() && B()->SaveScreenPng(Native(path)); }

Handle LoadPicture(const std::string& path) {
    return B() ? B()->LoadPicture(Native(path)) : kNoHandle;
}

// The vector is emptied before any check, so a refused call also leaves it empty.
bool LoadPictureFrames(const std::string& path, int columns, int rows, int frame_width,
                       int frame_height, std::vector<Handle>& frames) {
    frames.clear();
    if (!B() || columns < 1 || rows < 1) return false;
    return B()->LoadPictureFrames(Native(path), columns, rows, frame_width, frame_height, frames);
}

// Both sizes are zeroed first, so a caller reading them after a failure sees 0 x 0.
bool PictureSize(Handle picture, int& width, int& height) {
    width = height = 0;
    return picture != kNoHandle && B() && B()->PictureSize(picture, width, height);
}

void DeletePicture(Handle picture) {
    if (picture != kNoHandle && B()) B()->DeletePicture(picture);
}

void DrawPicture(int x, int y, Handle picture, int alpha) {
    // Handle 0 is refused here as well as -1. Drawer() is null while an UnshownDrawing lives, so
    // the call is neither recorded nor forwarded; otherwise the record is made before the backend
    // draws.
    if (picture == kNoHandle || picture == 0 || !Drawer()) return;
    Record({.kind = DrawCall::Kind::Picture, .x = x, .y = y, .handle = picture, .alpha = alpha});
    B()->DrawPicture(x, y, picture, alpha);
}

void DrawPictureStretched(int x1, int y1, int x2, int y2, Handle picture, int alpha) {
    if (picture == kNoHandle || picture == 0 || !Drawer()) return;
    Record({.kind = DrawCall::Kind::Stretched, .x = x1, .y = y1, .x2 = x2, .y2 = y2,
            .handle = picture, .alpha = alpha});
    B()->DrawPictureStretched(x1, y1, x2, y2, picture, alpha);
}

void DrawCircleGauge(int cx, int cy, double percent, Handle picture) {
    if (picture == kNoHandle || picture == 0 || !Drawer()) return;
    Record({.kind = DrawCall::Kind::Gauge, .x = cx, .y = cy, .handle = picture,
            .value = percent});
    B()->DrawCircleGauge(cx, cy, percent, picture);
}

void DrawLine(int x1, int y1, int x2, int y2, Color color, int thickness, int alpha) {
    if (!Drawer()) return;
    Record({.kind = DrawCall::Kind::Line, .x = x1, .y = y1, .x2 = x2, .y2 = y2,
            .color = color, .alpha = alpha, .thickness = thickness});
    B()->DrawLine(x1, y1, x2, y2, color, thickness, alpha);
}

void DrawBox(int x1, int y1, int x2, int y2, Color color, bool filled, int alpha) {
    if (!Drawer()) return;
    Record({.kind = DrawCall::Kind::Box, .x = x1, .y = y1, .x2 = x2, .y2 = y2, .color = color,
            .alpha = alpha, .filled = filled});
    B()->DrawBox(x1, y1, x2, y2, color, filled, alpha);
}

void DrawTriangle(int x1, int y1, int x2, int y2, int x3, int y3, Color color, bool filled,
                  int alpha) {
    if (!Drawer()) return;
    Record({.kind = DrawCall::Kind::Triangle, .x = x1, .y = y1, .x2 = x2, .y2 = y2, .x3 = x3,
            .y3 = y3, .color = color, .alpha = alpha, .filled = filled});
    B()->DrawTriangle(x1, y1, x2, y2, x3, y3, color, filled, alpha);
}

void DrawCircle(int cx, int cy, int radius, Color color, bool filled, int thickness,
                int alpha) {
    if (!Drawer()) return;
    Record({.kind = DrawCall::Kind::Circle, .x = cx, .y = cy, .x2 = thickness, .color = color,
            .alpha = alpha, .thickness = radius, .filled = filled});
    B()->DrawCircle(cx, cy, radius, color, filled, thickness, alpha);
}

void DrawBeam(double cx, double cy, double half_length, double half_thickness, Color color,
              double angle) {
    if (!Drawer()) return;
    // The log keeps whole-pixel positions and sizes, truncated toward zero, with the angle in
    // value; cx 10.9 is logged as 10.
    Record({.kind = DrawCall::Kind::Beam, .x = static_cast<int>(cx), .y = static_cast<int>(cy),
            .x2 = static_cast<int>(half_length), .y2 = static_cast<int>(half_thickness),
            .color = color, .value = angle});
    B()->DrawBeam(cx, cy, half_length, half_thickness, color, angle);
}

bool RegisterFontFile(const std::string& path) { return B() && B()->RegisterFontFile(Native(path)); }

Handle CreateFont(std::string_view face_sjis, int size, int thickness) {
    return B() ? B()->CreateFont(face_sjis, size, thickness) : kNoHandle;
}

void DeleteFont(Handle font) {
    if (font != kNoHandle && B()) B()->DeleteFont(font);
}

void DrawText(int x, int y, std::string_view text_sjis, Color color, Handle font, Color edge) {
    // Empty text is neither recorded nor drawn.
    if (!Drawer() || text_sjis.empty()) return;
    Record({.kind = DrawCall::Kind::Text, .x = x, .y = y, .handle = font, .color = color,
            .text = std::string(text_sjis)});
    B()->DrawText(x, y, text_sjis, color, font, edge);
}

int TextWidth(std::string_view text_sjis, Handle font) {
    return B() ? B()->TextWidth(text_sjis, font) : 0;
}

int FontSize(Handle font) { return B() ? B()->FontSize(font) : 0; }

Handle LoadSound(const std::string& path, int buffers) {
    return B() ? B()->LoadSound(Native(path), buffers) : kNoHandle;
}

Handle LoadMusic(const std::string& path) {
    return B() ? B()->LoadMusic(Native(path)) : kNoHandle;
}

void DeleteSound(Handle sound) {
    if (sound != kNoHandle && B()) B()->DeleteSound(sound);
}

void SetSoundVolume(Handle sound, int volume) {
    if (sound == kNoHandle || !B()) return;
    // Clamped to 0..255 before the backend sees it: 300 becomes 255 and -5 becomes 0.
    B()->SetSoundVolume(sound, volume < 0 ? 0 : volume > 255 ? 255 : volume);
}

void PlaySound(Handle sound, bool loop) {
    if (sound != kNoHandle && B()) B()->PlaySound(sound, loop);
}

bool SoundPlaying(Handle sound) { return sound != kNoHandle && B() && B()->SoundPlaying(sound); }

void StopSound(Handle sound) {
    if (sound != kNoHandle && B()) B()->StopSound(sound);
}

Pointer ReadPointer() { return B() ? B()->ReadPointer() : Pointer{}; }
int TakeWheel() { return B() ? B()->TakeWheel() : 0; }
bool KeyHeld(Key key) { return B() && B()->KeyHeld(key); }
std::optional<std::string> TakeDroppedFile() {
    return B() ? B()->TakeDroppedFile() : std::nullopt;
}
void ShowSystemCursor(bool shown) {
    if (B()) B()->ShowSystemCursor(shown);
}
void BeginTextInput(int x, int y, int max_chars) {
    if (B()) B()->BeginTextInput(x, y, max_chars);
}
TextInputState PollTextInput(std::string& text_sjis) {
    // With no backend the field reports Cancelled, so a caller waiting for Confirmed or Cancelled
    // stops waiting.
    return B() ? B()->PollTextInput(text_sjis) : TextInputState::Cancelled;
}

std::optional<std::string> ReadFile(const std::string& path) {
    // Opened in binary mode so bytes come back unchanged; the iterators read to end of file.
    std::ifstream in(Native(path), std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool FileExists(const std::string& path) {
    std::ifstream in(Native(path), std::ios::binary);
    return static_cast<bool>(in);
}

void SeedRandom(std::uint32_t seed) { State().random.seed(seed); }

// Non-positive n returns 0 without drawing a number, so the engine's sequence does not advance.
int Random(int n) {
    if (n <= 0) return 0;
    // Rejection sampling keeps every value equally likely and the sequence the same on
    // every standard library (std::uniform_int_distribution is not specified exactly).
    const std::uint64_t range = static_cast<std::uint64_t>(n) + 1;
    // limit is the largest multiple of range not above 2^32. For n = 5, range is 6 and limit
    // 4294967292, so only the four top outputs are redrawn; value % 6 then gives each of 0..5
    // equally often.
    const std::uint64_t limit = (std::uint64_t{1} << 32) / range * range;
    std::uint64_t value;
    do {
        value = State().random();
    } while (value >= limit);
    return static_cast<int>(value % range);
}

std::string RandomState() {
    std::ostringstream out;
    out << State().random;
    return out.str();
}

bool SetRandomState(const std::string& state) {
    // The engine's text is its 624 words and then its position (at most 624); anything
    // else, which would leave the engine reading past its words, is refused whole.
    constexpr size_t kWords = std::mt19937::state_size;
    // A valid state has 625 numbers of at most ten digits, about 6900 characters, so longer text
    // is refused before scanning.
    if (state.size() > 16384) return false;
    std::vector<std::uint64_t> numbers;
    std::uint64_t value = 0;
    bool in_number = false;
    for (char c : state) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + static_cast<std::uint64_t>(c - '0');
            // Checked per digit, so value never passes a 32-bit word and the next value * 10 + 9
            // cannot overflow.
            if (value > 0xFFFFFFFFu) return false;
            in_number = true;
        } else if (c == ' ') {
            // Runs of spaces only separate numbers; they add no empty entries.
            if (in_number) numbers.push_back(value);
            value = 0;
            in_number = false;
        } else {
            return false;
        }
    }
    if (in_number) numbers.push_back(value);
    // With 624 words the count must be 625, and the final position at most 624.
    if (numbers.size() != kWords + 1 || numbers.back() > kWords) return false;
    // Parsing into a local engine and copying it only on success leaves the live engine untouched
    // by any refused text.
    std::istringstream in(state);
    std::mt19937 engine;
    in >> engine;
    if (in.fail()) return false;
    State().random = engine;
    return true;
}

// Counts Present calls since the backend was installed.
std::uint64_t FrameNumber() { return State().frames; }

void RecordDrawsTo(DrawLog* log) { State().log = log; }

// The counter nests: draws stay unshown until every live guard has been destroyed.
UnshownDrawing::UnshownDrawing() { ++State().unshown; }
UnshownDrawing::~UnshownDrawing() { --State().unshown; }

}  // namespace kit
