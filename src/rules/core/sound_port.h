// The sounds the rules ask for by name: a script's music, a click's effect, the battle's
// music. The screens' sound manager plays them; until one is installed (a rules test)
// every request is silently dropped.
#pragma once

#include <string>

enum SoundType : int { kMusic = 0, kEffect = 1 };
enum SoundChannel : int { kChannelMusic = 0, kChannelSecond = 1, kChannelOverlap = 2 };

class SoundPort {
public:
    virtual ~SoundPort() = default;

    virtual bool IsPlaying(const std::string& name) = 0;
    // Loads a sound now so that its first play does not wait for the disk.
    virtual void Preload(const std::string& name) = 0;
    virtual void PlaySound(const std::string& name, int channel, bool loop) = 0;
    virtual void FadeOut(int channel) = 0;
    virtual void UnloadCurrentMusic() = 0;
    virtual void UnloadAll(int type) = 0;  // -1 = every entry
    virtual void UnloadMusicExceptCurrent() = 0;
};

// A port that plays nothing, for runs without the screens.
SoundPort& SilentSound();
