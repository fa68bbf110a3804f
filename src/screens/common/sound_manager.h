// Every music piece and sound effect by name. Channel 0 plays music, channels 1 and 2
// play effects (2 without interrupting a copy that still plays). Fades count frames.
#pragma once

#include <map>
#include <string>

#include "kit/kit.h"
#include "rules/core/sound_port.h"

struct SoundEntry {
    kit::Handle handle = 0;  // 0 = not loaded; -1 = a load that failed
    int base_volume = 255;   // 0..255 from the table
    int type = kEffect;
    std::string path;
};

class SoundManager final : public SoundPort {
public:
    SoundManager() = default;
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;
    SoundManager(SoundManager&&) = default;
    SoundManager& operator=(SoundManager&&) = default;
    ~SoundManager() override;

    // Releases every sound and forgets the tables and volumes.
    void Reset();

    void RegisterSound(const std::string& path, const std::string& name, int type,
                       int base_volume, bool load_now);
    bool IsPlaying(const std::string& name) override;
    void Preload(const std::string& name) override;
    void PlaySound(const std::string& name, int channel, bool loop) override;
    void LoadAndPlaySound(const std::string& name, int channel, bool loop);
    void PlayOverSound(const std::string& name, int channel, bool loop);
    void FadeOut(int channel) override;
    void CancelFades();
    void UnloadCurrentMusic() override;
    void UnloadAll(int type) override;  // -1 = every entry
    void UnloadMusicExceptCurrent() override;
    void SetVolume(int value, int kind);
    int GetVolume(int kind) const;
    // Once per frame: advances the fades.
    void FadeStep();

    // For tests and tools.
    const SoundEntry* Find(const std::string& name) const;
    const std::string& CurrentMusic() const { return current_music_; }
    const std::string& CurrentSecond() const { return current_second_; }
    int MusicLevel() const { return music_level_; }
    int SecondLevel() const { return second_level_; }
    // Name of the entry holding a kit handle, or "".
    std::string NameOf(kit::Handle handle) const;

private:
    int VolumeFor(const SoundEntry& entry) const;
    void Apply(SoundEntry& entry);
    void Stop(SoundEntry& entry);
    void Unload(SoundEntry& entry);
    void Start(const std::string& name, int channel, bool loop, bool exclusive);

    std::map<std::string, SoundEntry> sounds_;
    std::string current_music_;
    std::string current_second_;
    int music_volume_ = 100;
    int effect_volume_ = 100;
    int music_level_ = 100;
    int second_level_ = 100;
    int music_step_ = 0;
    int second_step_ = 0;
};

// The run's one sound manager: every music piece and effect of the tables. It stays at
// one address for the whole run (the rules hold it as their sound port).
SoundManager& Sounds();
