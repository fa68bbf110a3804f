// The sound manager's channel, fade and volume rules, against the headless audio backend.
#include <gtest/gtest.h>

#include "common/temp_dir.h"
#include "rules/scenario/global_state.h"
#include "screens/common/sound_manager.h"
#include "screens/support/headless_run.h"

namespace {

// A WAV header long enough for the headless backend to time the sound (one second).
std::string Wav() {
    std::string w = "RIFF\x24\x00\x00\x00WAVEfmt ";
    w += std::string("\x10\x00\x00\x00\x01\x00\x01\x00\x44\xAC\x00\x00\x88\x58\x01\x00\x02\x00\x10\x00", 20);
    w += std::string("data\x88\x58\x01\x00", 8);
    return w;
}

// Registers two music tracks with base volumes 200 and 255 and one effect with base 128, each
// backed by a one-second WAV.
class Sounds : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFile("m1.wav", Wav());
        WriteFile("m2.wav", Wav());
        WriteFile("e1.wav", Wav());
        sound().RegisterSound("m1.wav", "m1", kMusic, 200, false);
        sound().RegisterSound("m2.wav", "m2", kMusic, 255, false);
        sound().RegisterSound("e1.wav", "e1", kEffect, 128, true);
    }
    // The fixture's own name hides the global ::Sounds accessor, so it is reached through this
    // helper.
    SoundManager& sound() { return ::Sounds(); }
    // Counts Play events in the headless backend's sound log whose sound maps back to name.
    int Plays(const std::string& name) {
        int n = 0;
        for (const auto& e : game_.Backend().SoundEvents())
            if (e.kind == kit::SoundEvent::Kind::Play && sound().NameOf(e.sound) == name) ++n;
        return n;
    }
    // The volume the backend holds for the sound's loaded handle.
    int KitVolume(const std::string& name) {
        return game_.Backend().SoundVolume(sound().Find(name)->handle);
    }
    TempDir dir_;
    HeadlessRun game_;
};

}  // namespace

// Playing the music already on the music channel does not restart it. An effect restarts on the
// second channel on every call and also plays on the overlap channel.
TEST_F(Sounds, MusicAlreadyPlayingIsNotRestartedEffectsAre) {
    sound().LoadAndPlaySound("m1", kChannelMusic, true);
    sound().PlaySound("m1", kChannelMusic, true);
    EXPECT_EQ(Plays("m1"), 1);
    sound().PlaySound("e1", kChannelSecond, false);
    sound().PlaySound("e1", kChannelSecond, false);
    EXPECT_EQ(Plays("e1"), 2);
    sound().PlaySound("e1", kChannelOverlap, false);
    EXPECT_EQ(Plays("e1"), 3);
}

TEST_F(Sounds, NewMusicStopsTheOldOneAndUnregisteredNamesDoNothing) {
    sound().LoadAndPlaySound("m1", kChannelMusic, true);
    sound().LoadAndPlaySound("m2", kChannelMusic, true);
    EXPECT_FALSE(sound().IsPlaying("m1"));
    EXPECT_TRUE(sound().IsPlaying("m2"));
    EXPECT_EQ(sound().CurrentMusic(), "m2");
    sound().PlaySound("nothing", kChannelMusic, true);
    EXPECT_EQ(sound().CurrentMusic(), "m2");
    EXPECT_FALSE(sound().IsPlaying("nothing"));
}

// PlaySound does not load music, so music must first be loaded, for example through
// LoadAndPlaySound.
TEST_F(Sounds, NotLoadedMusicDoesNotPlay) {
    sound().PlaySound("m1", kChannelMusic, true);
    EXPECT_FALSE(sound().IsPlaying("m1"));
}

TEST_F(Sounds, VolumeFormula) {
    struct Case {
        int music, effects;
        int music_expected, effect_expected;
    };
    // setting x level x base / 10000: m1 has base 200, e1 base 128.
    const Case cases[] = {{100, 100, 200, 128}, {80, 50, 160, 64}, {0, 100, 0, 128}, {33, 1, 66, 1}};
    for (const Case& c : cases) {
        sound().SetVolume(c.music, 0);
        sound().SetVolume(c.effects, 1);
        sound().LoadAndPlaySound("m1", kChannelMusic, true);
        sound().PlaySound("e1", kChannelSecond, false);
        EXPECT_EQ(KitVolume("m1"), c.music_expected) << c.music;
        EXPECT_EQ(KitVolume("e1"), c.effect_expected) << c.effects;
    }
}

// A new music setting reaches the playing track at once. A new effects setting leaves the playing
// effect at 128 and applies from the next play.
TEST_F(Sounds, SetVolumeAppliesToMusicAtOnceAndToEffectsLater) {
    sound().LoadAndPlaySound("m1", kChannelMusic, true);
    sound().PlaySound("e1", kChannelSecond, false);
    sound().SetVolume(0, 0);
    EXPECT_EQ(KitVolume("m1"), 0);
    sound().SetVolume(0, 1);
    EXPECT_EQ(KitVolume("e1"), 128);
    sound().PlaySound("e1", kChannelSecond, false);
    EXPECT_EQ(KitVolume("e1"), 0);
    EXPECT_EQ(sound().GetVolume(2), 0);
}

// The level drops 5 per step, so 19 steps leave 5, which gives 100 * 5 * 200 / 10000 = 10. The
// 20th step ends the fade, puts the level back to 100 and unloads the track.
TEST_F(Sounds, MusicFadeOutTakesTwentyFramesThenUnloads) {
    sound().LoadAndPlaySound("m1", kChannelMusic, true);
    sound().FadeOut(kChannelMusic);
    for (int i = 0; i < 19; ++i) sound().FadeStep();
    EXPECT_EQ(sound().MusicLevel(), 5);
    EXPECT_EQ(KitVolume("m1"), 10);
    sound().FadeStep();
    EXPECT_EQ(sound().MusicLevel(), 100);
    EXPECT_EQ(sound().Find("m1")->handle, 0);
}

// Any PlaySound during a music fade ends the fade at once, resets the level and unloads the fading
// track.
TEST_F(Sounds, PlayingAnythingEndsAFadeAndUnloadsTheFadingMusic) {
    sound().LoadAndPlaySound("m1", kChannelMusic, true);
    sound().FadeOut(kChannelMusic);
    sound().FadeStep();
    sound().PlaySound("e1", kChannelSecond, false);
    EXPECT_EQ(sound().MusicLevel(), 100);
    EXPECT_EQ(sound().Find("m1")->handle, 0);
}

// A second-channel fade ends with the level back at 100 but the effect left at volume 0 and still
// loaded.
TEST_F(Sounds, SecondChannelFadeKeepsTheSoundSilentUntilReplaced) {
    sound().PlaySound("e1", kChannelSecond, false);
    sound().FadeOut(kChannelSecond);
    for (int i = 0; i < 20; ++i) sound().FadeStep();
    EXPECT_EQ(sound().SecondLevel(), 100);
    EXPECT_EQ(KitVolume("e1"), 0);
    EXPECT_NE(sound().Find("e1")->handle, 0);
}

// PlayOverSound leaves the fade running, so one step after it the level is 95.
TEST_F(Sounds, OverSoundKeepsFadesAndTheCurrentSound) {
    sound().LoadAndPlaySound("m1", kChannelMusic, true);
    sound().FadeOut(kChannelMusic);
    sound().PlayOverSound("e1", kChannelSecond, false);
    sound().FadeStep();
    EXPECT_EQ(sound().MusicLevel(), 95);
}

TEST_F(Sounds, ZeroBaseVolumePlaysSilently) {
    WriteFile("z.wav", Wav());
    sound().RegisterSound("z.wav", "z", kEffect, 0, true);
    sound().PlaySound("z", kChannelSecond, false);
    EXPECT_TRUE(sound().IsPlaying("z"));
    EXPECT_EQ(KitVolume("z"), 0);
}

// Music other than the current track is unloaded while effects stay loaded. UnloadAll(-1) then
// unloads the effects too.
TEST_F(Sounds, UnloadMusicExceptCurrent) {
    sound().Preload("m1");
    sound().LoadAndPlaySound("m2", kChannelMusic, true);
    sound().UnloadMusicExceptCurrent();
    EXPECT_EQ(sound().Find("m1")->handle, 0);
    EXPECT_NE(sound().Find("m2")->handle, 0);
    EXPECT_NE(sound().Find("e1")->handle, 0);
    sound().UnloadAll(-1);
    EXPECT_EQ(sound().Find("e1")->handle, 0);
}
