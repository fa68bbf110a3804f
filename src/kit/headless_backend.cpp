/*
 * Implements the kit backend with no window or audio device. Pictures and sounds are read from
 * disk only to learn their sizes and lengths. Each handle is a fresh number from NextHandle,
 * recorded in maps. Each ProcessMessages call consumes one scripted input frame, and each Present
 * counts a frame; that count is the clock by which sounds start and end and events are stamped.
 * Text input, dropped files and wheel movement are gathered from the input frames and handed out
 * by the matching Take and Poll calls.
 */
#include "kit/headless_backend.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "kit/image_header.h"
#include "kit/sjis.h"

namespace kit {
namespace {

// The kit hands backends native (UTF-8) paths already.
std::optional<std::string> ReadNative(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Reads the whole file as bytes. A file that cannot be opened gives nullopt, and an empty file
    // gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint64_t LittleEndian(const std::string& bytes, size_t at, int width) {
    std::uint64_t v = 0;
    // Reads width bytes with the lowest byte first. For example, the bytes 10 27 00 00 give
    // 0x2710, which is 10000.
    for (int i = width - 1; i >= 0; --i) v = (v << 8) | std::uint8_t(bytes[at + i]);
    return v;
}

// Length of a PCM WAV file in frames of 1/60 s, or 0 when it cannot be told.
int WavLengthFrames(const std::string& bytes) {
    // Anything shorter than a 44-byte header, or not tagged RIFF and WAVE, gives 0.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return 0;
    std::uint64_t byte_rate = 0;
    size_t at = 12;
    // Walks the chunks after the 12-byte file header. Each chunk is a 4-byte tag and a 4-byte
    // size, padded to an even length by the size & 1 term.
    while (at + 8 <= bytes.size()) {
        const std::uint64_t size = LittleEndian(bytes, at + 4, 4);
        if (bytes.compare(at, 4, "fmt ") == 0 && at + 16 <= bytes.size())
            byte_rate = LittleEndian(bytes, at + 16, 4);
        // A data chunk seen before fmt is passed over, because the byte rate is still 0.
        if (bytes.compare(at, 4, "data") == 0 && byte_rate > 0) {
            // Data bytes times 60 over bytes per second. For example, 176400 bytes at 176400
            // bytes/s gives 60 frames. Any data chunk counts as at least 1 frame.
            std::uint64_t frames = size * 60 / byte_rate;
            return static_cast<int>(std::max<std::uint64_t>(1, frames));
        }
        at += 8 + size + (size & 1);
    }
    return 0;
}

// Length of an Ogg Vorbis file in frames of 1/60 s, or 0 when it cannot be told: the
// sample rate from the first packet, the sample count from the last page's position.
int OggLengthFrames(const std::string& bytes) {
    constexpr size_t kPageHeader = 27;
    if (bytes.size() < kPageHeader || bytes.compare(0, 4, "OggS") != 0) return 0;
    // The first packet begins after the 27-byte page header and the segment table, whose length is
    // byte 26.
    const size_t packet = kPageHeader + std::uint8_t(bytes[26]);
    // It must be the Vorbis identification header: packet type 1 followed by vorbis.
    if (packet + 16 > bytes.size() || bytes[packet] != 1 || bytes.compare(packet + 1, 6, "vorbis") != 0)
        return 0;
    // The sample rate sits 12 bytes in, after the type byte, the 6 letters, the 4-byte version and
    // the channel count.
    const std::uint64_t rate = LittleEndian(bytes, packet + 12, 4);
    // The last OggS in the file is taken as the last page. Its granule position at byte 6 is the
    // total sample count.
    const size_t last = bytes.rfind("OggS");
    if (rate == 0 || last + kPageHeader > bytes.size()) return 0;
    const std::uint64_t samples = LittleEndian(bytes, last + 6, 8);
    if (samples == ~std::uint64_t{0}) return 0;  // a page on which no packet ends
    // For example, 441000 samples at 44100 Hz gives 600 frames. The result is kept between 1 and
    // 2^30.
    return static_cast<int>(std::clamp<std::uint64_t>(samples * 60 / rate, 1, 1u << 30));
}

// How long a sound plays, in frames of 1/60 s; one second when the file does not say.
int LengthFrames(const std::string& bytes) {
    // The two parsers need different leading tags, so at most one returns a length. If neither
    // does, the sound lasts 60 frames.
    const int frames = std::max(WavLengthFrames(bytes), OggLengthFrames(bytes));
    return frames > 0 ? frames : 60;
}

}  // namespace

int HeadlessBackend::Init(std::string_view, std::string& error) {
    // A non-empty fail_init_ makes Init fail with that message.
    if (!fail_init_.empty()) {
        error = fail_init_;
        return -1;
    }
    return 0;
}

// Each present advances the frame counter that sound timing and events use.
void HeadlessBackend::Present() { ++frame_; }

bool HeadlessBackend::ProcessMessages() {
    // Each call takes one queued input frame. With the queue empty, the last pointer and buttons
    // persist while keys and the frame's wheel are cleared.
    if (!inputs_.empty()) {
        current_ = std::move(inputs_.front());
        inputs_.pop_front();
        pointer_ = {current_.x, current_.y, current_.buttons};
        // Wheel steps add up across frames until TakeWheel takes them.
        wheel_ += current_.wheel;
        for (auto& file : current_.dropped_files) dropped_.push_back(file);
        if (text_active_) {
            for (size_t i = 0; i < current_.typed_sjis.size();) {
                // A character is added whole or not at all. For example, with max 3 and A already
                // typed, a two-byte character fits, but any further byte does not.
                size_t n = IsSjisLead(std::uint8_t(current_.typed_sjis[i])) ? 2 : 1;
                if (static_cast<int>(text_.size() + n) <= text_max_)
                    text_.append(current_.typed_sjis, i, n);
                i += n;
            }
            // Confirm is checked first, so a frame with both flags confirms.
            if (current_.confirm_text || current_.cancel_text) {
                text_active_ = false;
                text_result_ = current_.confirm_text ? TextInputState::Confirmed
                                                     : TextInputState::Cancelled;
            }
        }
        if (current_.toggle_fullscreen) fullscreen_ = !fullscreen_;
        // Closing is reported only after the rest of the frame is applied.
        if (current_.close_window) return false;
    } else {
        current_.keys.clear();
        current_.wheel = 0;
    }
    return true;
}

bool HeadlessBackend::SaveScreenPng(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    // Always writes a solid black picture of screen size. Success means the stream is still good
    // after the write.
    out << EncodeSolidPng(kScreenWidth, kScreenHeight, 0x000000);
    return static_cast<bool>(out);
}

Handle HeadlessBackend::LoadPicture(const std::string& path) {
    auto bytes = ReadNative(path);
    if (!bytes) return kNoHandle;
    auto size = ReadImageSize(*bytes);
    // A file that ReadImageSize cannot size gives kNoHandle, as a missing file does.
    if (!size) return kNoHandle;
    Handle h = NextHandle();
    pictures_[h] = {size->width, size->height};
    return h;
}

bool HeadlessBackend::LoadPictureFrames(const std::string& path, int columns, int rows,
                                        int frame_width, int frame_height,
                                        std::vector<Handle>& frames) {
    auto bytes = ReadNative(path);
    if (!bytes || !ReadImageSize(*bytes)) return false;
    // Handles are appended, so frames keeps whatever it held before.
    for (int i = 0; i < columns * rows; ++i) {
        Handle h = NextHandle();
        pictures_[h] = {frame_width, frame_height};
        frames.push_back(h);
    }
    return true;
}

bool HeadlessBackend::PictureSize(Handle picture, int& width, int& height) {
    auto it = pictures_.find(picture);
    if (it == pictures_.end()) return false;
    width = it->second.width;
    height = it->second.height;
    return true;
}

bool HeadlessBackend::RegisterFontFile(const std::string& path) {
    return ReadNative(path).has_value();
}

Handle HeadlessBackend::CreateFont(std::string_view, int size, int) {
    Handle h = NextHandle();
    fonts_[h] = size;
    return h;
}

int HeadlessBackend::TextWidth(std::string_view text, Handle font) {
    int size = FontSize(font);
    int line = 0, widest = 0;
    // Estimates width: a two-byte Shift-JIS character counts as the full size and any other byte
    // as half of it. A newline starts a new line, and the widest line wins. For example, AB at
    // size 15 gives 7 + 7 = 14.
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            widest = std::max(widest, line);
            line = 0;
            ++i;
        } else if (IsSjisLead(c)) {
            line += size;
            i += 2;
        } else {
            line += size / 2;
            ++i;
        }
    }
    return std::max(widest, line);
}

int HeadlessBackend::FontSize(Handle font) {
    auto it = fonts_.find(font);
    // An unknown font counts as size 16.
    return it == fonts_.end() ? 16 : it->second;
}

Handle HeadlessBackend::LoadSound(const std::string& path, int) {
    auto bytes = ReadNative(path);
    // An empty file is refused, as a missing one is.
    if (!bytes || bytes->empty()) return kNoHandle;
    Handle h = NextHandle();
    // New sounds start at volume 255, with their length taken from the file bytes.
    sounds_[h] = {path, 255, LengthFrames(*bytes)};
    return h;
}

Handle HeadlessBackend::LoadMusic(const std::string& path) {
    const Handle h = LoadSound(path, 1);
    // The music flag lets PlaySound stop other music.
    if (h != kNoHandle) sounds_[h].music = true;
    return h;
}

void HeadlessBackend::SetSoundVolume(Handle sound, int volume) {
    auto it = sounds_.find(sound);
    if (it == sounds_.end()) return;
    it->second.volume = volume;
    // Every change to a known sound is logged with the current frame, even when the value stays
    // the same.
    sound_events_.push_back({SoundEvent::Kind::Volume, sound, frame_, false, volume});
}

void HeadlessBackend::PlaySound(Handle sound, bool loop) {
    auto it = sounds_.find(sound);
    if (it == sounds_.end()) return;
    if (it->second.music) {
        // One piece of music plays at a time, as on the real mixer.
        for (auto& [handle, other] : sounds_) {
            if (other.music && handle != sound) {
                other.looping = false;
                other.ends_at = 0;
            }
        }
    }
    it->second.looping = loop;
    // A 90-frame sound played at frame 10 counts as playing through frame 99.
    it->second.ends_at = frame_ + static_cast<std::uint64_t>(it->second.length_frames);
    sound_events_.push_back({SoundEvent::Kind::Play, sound, frame_, loop, it->second.volume});
}

bool HeadlessBackend::SoundPlaying(Handle sound) {
    auto it = sounds_.find(sound);
    if (it == sounds_.end()) return false;
    // A looping sound counts as playing until it is stopped, whatever its end frame.
    return it->second.looping || frame_ < it->second.ends_at;
}

void HeadlessBackend::StopSound(Handle sound) {
    auto it = sounds_.find(sound);
    if (it == sounds_.end()) return;
    it->second.looping = false;
    it->second.ends_at = 0;
    // A stop is logged even when the sound had already ended.
    sound_events_.push_back({SoundEvent::Kind::Stop, sound, frame_});
}

int HeadlessBackend::SoundVolume(Handle sound) const {
    auto it = sounds_.find(sound);
    // Gives -1 for an unknown handle.
    return it == sounds_.end() ? -1 : it->second.volume;
}

const std::string& HeadlessBackend::SoundPath(Handle sound) const {
    // The result is returned by reference, so an unknown handle gets a static empty string that
    // outlives the call.
    static const std::string none;
    auto it = sounds_.find(sound);
    return it == sounds_.end() ? none : it->second.path;
}

int HeadlessBackend::TakeWheel() {
    int w = wheel_;
    wheel_ = 0;
    return w;
}

bool HeadlessBackend::KeyHeld(Key key) {
    // A key counts as held only during the input frame that lists it.
    return std::find(current_.keys.begin(), current_.keys.end(), key) != current_.keys.end();
}

std::optional<std::string> HeadlessBackend::TakeDroppedFile() {
    if (dropped_.empty()) return std::nullopt;
    std::string file = std::move(dropped_.front());
    dropped_.pop_front();
    return file;
}

// The position is ignored. A new edit discards any earlier text and result.
void HeadlessBackend::BeginTextInput(int, int, int max_chars) {
    text_active_ = true;
    text_max_ = max_chars;
    text_.clear();
    text_result_ = TextInputState::Editing;
}

TextInputState HeadlessBackend::PollTextInput(std::string& text_sjis) {
    // While editing, the text is not handed out.
    if (text_active_) return TextInputState::Editing;
    TextInputState result = text_result_;
    if (result == TextInputState::Confirmed) text_sjis = text_;
    // A Confirmed or Cancelled result is reported once, and the state stays Idle until the next
    // BeginTextInput.
    if (result != TextInputState::Editing) text_result_ = TextInputState::Idle;
    return result;
}

}  // namespace kit
