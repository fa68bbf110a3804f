// The headless backend's sound clock: how long a sound plays, which the tests of the end
// roll and the scripts lean on, and music that plays one piece at a time like the mixer.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "common/temp_dir.h"
#include "kit/headless_backend.h"
#include "kit/kit.h"

namespace {

std::string LittleEndian(std::uint64_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
}

// One Ogg page holding one packet (the checksum is not read).
std::string OggPage(std::uint64_t granule, const std::string& packet) {
    return "OggS" + std::string(1, '\0') + std::string(1, '\x02') + LittleEndian(granule, 8) +
           LittleEndian(7, 4) + LittleEndian(0, 4) + LittleEndian(0, 4) + std::string(1, '\x01') +
           std::string(1, static_cast<char>(packet.size())) + packet;
}

// The Vorbis identification packet and a last page at `samples`.
std::string Ogg(std::uint32_t rate, std::uint64_t samples) {
    const std::string id = std::string(1, '\x01') + "vorbis" + LittleEndian(0, 4) +
                           std::string(1, '\x02') + LittleEndian(rate, 4) + std::string(13, '\0');
    return OggPage(0, id) + OggPage(samples, std::string(20, 'x'));
}

class HeadlessSound : public ::testing::Test {
protected:
    void SetUp() override {
        auto b = std::make_unique<kit::HeadlessBackend>();
        backend_ = b.get();
        kit::Install(std::move(b));
        ASSERT_EQ(kit::Init("test"), 0);
    }
    void TearDown() override { kit::Install(nullptr); }
    // Frames until a sound started now stops by itself.
    int FramesPlayed(kit::Handle sound) {
        kit::PlaySound(sound, false);
        int frames = 0;
        while (kit::SoundPlaying(sound) && frames < 100000) {
            kit::Present();
            ++frames;
        }
        return frames;
    }
    TempDir dir_;
    kit::HeadlessBackend* backend_ = nullptr;
};

}  // namespace

TEST_F(HeadlessSound, PlaysAsLongAsTheFileSays) {
    const struct {
        const char* name;
        std::string bytes;
        int frames;
    } cases[] = {
        {"two seconds of Ogg Vorbis", Ogg(44100, 88200), 120},
        {"half a second at 22050 Hz", Ogg(22050, 11025), 30},
        {"an Ogg page that is not Vorbis", "OggS" + std::string(60, '\0'), 60},
        {"neither WAV nor Ogg", std::string(100, 'z'), 60},
    };
    for (const auto& c : cases) {
        WriteFile("piece", c.bytes);
        const kit::Handle music = kit::LoadMusic("piece");
        ASSERT_NE(music, kit::kNoHandle) << c.name;
        EXPECT_EQ(FramesPlayed(music), c.frames) << c.name;
        kit::DeleteSound(music);
    }
    EXPECT_EQ(kit::LoadMusic("missing.ogg"), kit::kNoHandle);
}

TEST_F(HeadlessSound, StartingAPieceStopsTheOtherMusicButNoEffect) {
    WriteFile("a.ogg", Ogg(44100, 44100));
    WriteFile("b.ogg", Ogg(44100, 44100));
    const kit::Handle first = kit::LoadMusic("a.ogg");
    const kit::Handle second = kit::LoadMusic("b.ogg");
    const kit::Handle effect = kit::LoadSound("a.ogg", 3);
    kit::PlaySound(first, true);
    kit::PlaySound(effect, true);
    kit::PlaySound(second, true);
    EXPECT_FALSE(kit::SoundPlaying(first));
    EXPECT_TRUE(kit::SoundPlaying(second));
    EXPECT_TRUE(kit::SoundPlaying(effect));
}
