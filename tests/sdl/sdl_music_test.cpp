// Music through the real mixer, recorded by SDL's disk audio driver instead of a sound
// card: a streamed Ogg Vorbis piece loops without a gap or a jump at its seam, and one
// piece plays at a time.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "common/temp_dir.h"
#include "kit/kit.h"
#include "kit/sdl/sdl_backend.h"
#include "soundgen/ogg_writer.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object, then restores it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (previous_) {
            setenv(name_, previous_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> previous_;
};

// A tone of whole periods over an odd number of samples, so the seam falls in the middle of
// a mixer buffer: any gap, repeat or jump there stands out from the smooth sine.
constexpr int kLoopSamples = 22050 + 37;
constexpr int kPeriods = 81;  // about 162 Hz
constexpr double kAmplitude = 0.5;

void WriteTone(const fs::path& path) {
    soundgen::Mono left(kLoopSamples), right(kLoopSamples);
    for (int i = 0; i < kLoopSamples; ++i) {
        const double phase = 2.0 * 3.14159265358979 * kPeriods * i / kLoopSamples;
        left[i] = static_cast<float>(kAmplitude * std::sin(phase));
        right[i] = static_cast<float>(kAmplitude * std::cos(phase));
    }
    soundgen::WriteOgg(path, left, right, 0.3);
}

class SdlMusic : public ::testing::Test {
protected:
    void SetUp() override {
        WriteTone("tone.ogg");
        WriteTone("other.ogg");
        auto b = std::make_unique<kit::SdlBackend>(kit::SdlBackend::Mode::Offscreen);
        kit::Install(std::move(b));
        ASSERT_EQ(kit::Init("test"), 0) << kit::LastError();
    }
    void TearDown() override {
        kit::Shutdown();
        kit::Install(nullptr);
    }
    // Bytes the driver has written so far: it writes as fast as the mixer mixes.
    static std::uintmax_t Recorded() {
        std::error_code ec;
        const std::uintmax_t size = fs::file_size(kRecording, ec);
        return ec ? 0 : size;
    }
    static constexpr const char* kRecording = "recording.raw";

    TempDir dir_;
    ScopedEnv driver_{"SDL_AUDIODRIVER", "disk"};
    ScopedEnv file_{"SDL_DISKAUDIOFILE", (dir_.Path() / kRecording).string()};
    ScopedEnv delay_{"SDL_DISKAUDIODELAY", "0"};  // no waiting between buffers
};

TEST_F(SdlMusic, StreamedPieceLoopsWithoutAGapOrAJump) {
    const kit::Handle music = kit::LoadMusic("tone.ogg");
    ASSERT_NE(music, kit::kNoHandle);
    kit::PlaySound(music, true);
    ASSERT_TRUE(kit::SoundPlaying(music));
    // Four passes and then some: 16-bit stereo frames.
    const std::uintmax_t wanted = 4u * 4u * (kLoopSamples + 4096u);
    while (Recorded() < wanted) {
        ASSERT_TRUE(kit::SoundPlaying(music)) << "the loop ended after " << Recorded() << " bytes";
        SDL_Delay(1);
    }
    kit::StopSound(music);
    EXPECT_FALSE(kit::SoundPlaying(music));
    kit::Shutdown();

    const std::string bytes = ReadBytes(kRecording);
    const size_t frames = bytes.size() / 4;
    auto sample = [&](size_t frame, int channel) {
        std::int16_t v = 0;
        std::memcpy(&v, bytes.data() + 4 * frame + 2 * channel, 2);
        return v / 32768.0;
    };
    size_t first = 0;  // the driver may record silence before the piece starts
    while (first < frames && sample(first, 0) == 0.0 && sample(first, 1) == 0.0) ++first;
    ASSERT_GT(frames - first, 3u * kLoopSamples);
    // A sine moves at most amplitude x 2 pi f / rate per sample; Vorbis adds a little.
    const double smooth = kAmplitude * 2.0 * 3.14159265358979 * kPeriods / kLoopSamples;
    double steepest = 0.0;
    size_t at = 0;
    for (size_t i = first + 1; i < first + 3u * kLoopSamples; ++i) {
        for (int ch = 0; ch < 2; ++ch) {
            const double step = std::fabs(sample(i, ch) - sample(i - 1, ch));
            if (step > steepest) {
                steepest = step;
                at = i - first;
            }
        }
    }
    EXPECT_LT(steepest, 1.5 * smooth) << "a jump at sample " << at << " of the recording, "
                                      << at % kLoopSamples << " into a pass";
}

TEST_F(SdlMusic, OnePieceAtATimeEachWithItsVolume) {
    const kit::Handle first = kit::LoadMusic("tone.ogg");
    const kit::Handle second = kit::LoadMusic("other.ogg");
    ASSERT_NE(first, kit::kNoHandle);
    ASSERT_NE(second, kit::kNoHandle);
    EXPECT_EQ(kit::LoadMusic("missing.ogg"), kit::kNoHandle);
    kit::SetSoundVolume(first, 100);
    kit::SetSoundVolume(second, 200);
    kit::PlaySound(first, true);
    EXPECT_EQ(Mix_VolumeMusic(-1), 100 * MIX_MAX_VOLUME / 255);
    kit::PlaySound(second, true);
    EXPECT_FALSE(kit::SoundPlaying(first));
    EXPECT_TRUE(kit::SoundPlaying(second));
    EXPECT_EQ(Mix_VolumeMusic(-1), 200 * MIX_MAX_VOLUME / 255);
    kit::SetSoundVolume(first, 10);  // not playing: the mixer's volume stays the second's
    EXPECT_EQ(Mix_VolumeMusic(-1), 200 * MIX_MAX_VOLUME / 255);
    kit::StopSound(first);  // not playing: the second plays on
    EXPECT_TRUE(kit::SoundPlaying(second));
    kit::DeleteSound(second);
    EXPECT_FALSE(kit::SoundPlaying(second));
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

}  // namespace
