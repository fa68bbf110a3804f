/*
 * Keeps named sounds with their paths, kinds and base volumes, loads them into kit handles on
 * demand, and plays them on a music channel or a second channel while remembering the current name
 * of each. The volume set on a loaded sound is the player's setting for its kind times a fade
 * level times its base volume. FadeOut only sets a step of -5; FadeStep, called again and again,
 * moves the level and ends the fade. Sounds() hands out one function-local instance.
 */
#include "screens/common/sound_manager.h"

#include <algorithm>

namespace {
// Every sound can play up to three overlapping copies.
constexpr int kPlaybackBuffers = 3;
// A handle of 0 means never loaded and kNoHandle a failed load; Preload loads only from 0, so a
// failed file is tried again only after Unload or RegisterSound with load_now puts the handle back
// to 0.
bool Loaded(const SoundEntry& e) { return e.handle != 0 && e.handle != kit::kNoHandle; }
// Music streams from its file while it plays; an effect is decoded once, whole.
kit::Handle Load(const SoundEntry& e) {
    return e.type == kMusic ? kit::LoadMusic(e.path) : kit::LoadSound(e.path, kPlaybackBuffers);
}
}  // namespace

SoundManager::~SoundManager() { UnloadAll(-1); }

void SoundManager::RegisterSound(const std::string& path, const std::string& name, int type,
                                 int base_volume, bool load_now) {
    // The map's operator[] creates the entry, so registering a name again keeps its old handle
    // unless load_now is given.
    SoundEntry& e = sounds_[name];
    e.path = path;
    e.type = type;
    e.base_volume = std::clamp(base_volume, 0, 255);
    if (load_now) {
        // The earlier handle is deleted first, or it would be overwritten and never freed.
        Unload(e);
        e.handle = Load(e);
    }
}

bool SoundManager::IsPlaying(const std::string& name) {
    auto it = sounds_.find(name);
    return it != sounds_.end() && Loaded(it->second) && kit::SoundPlaying(it->second.handle);
}

void SoundManager::Preload(const std::string& name) {
    auto it = sounds_.find(name);
    if (it == sounds_.end() || it->second.handle != 0) return;
    it->second.handle = Load(it->second);
}

int SoundManager::VolumeFor(const SoundEntry& e) const {
    const int setting = e.type == kMusic ? music_volume_ : effect_volume_;
    const int level = e.type == kMusic ? music_level_ : second_level_;
    // Settings and levels run 0..100, so the product is divided by 10000: music at 80, level 100
    // and base 200 gives 80 * 100 * 200 / 10000 = 160. Effects share second_level_ as their level.
    return setting * level * e.base_volume / 10000;
}

void SoundManager::Apply(SoundEntry& e) {
    if (Loaded(e)) kit::SetSoundVolume(e.handle, VolumeFor(e));
}

void SoundManager::Stop(SoundEntry& e) {
    if (!Loaded(e)) return;
    // Silenced before stopping, then Apply sets the computed volume again so the next play starts
    // at it.
    kit::SetSoundVolume(e.handle, 0);
    kit::StopSound(e.handle);
    Apply(e);
}

void SoundManager::Unload(SoundEntry& e) {
    if (e.handle == 0) return;
    if (Loaded(e)) {
        kit::SetSoundVolume(e.handle, 0);
        kit::DeleteSound(e.handle);
    }
    e.handle = 0;
}

void SoundManager::Start(const std::string& name, int channel, bool loop, bool exclusive) {
    auto it = sounds_.find(name);
    if (it == sounds_.end()) return;
    SoundEntry& e = it->second;
    const bool playing = Loaded(e) && kit::SoundPlaying(e.handle);
    // The same music already playing is left alone rather than restarted; a sound on the second
    // channel is stopped so it plays again from its start.
    if (playing) {
        if (channel == kChannelMusic) return;
        if (channel == kChannelSecond) kit::StopSound(e.handle);
    }
    if (exclusive) {
        // Cancelling first may unload fading music or stop a fading second sound before the new
        // one starts.
        CancelFades();
        const std::string& current = channel == kChannelMusic ? current_music_ : current_second_;
        // The overlap channel never stops anything, and the channel's current sound is stopped
        // only when it has another name.
        if (channel != kChannelOverlap && current != name) {
            auto cur = sounds_.find(current);
            if (cur != sounds_.end()) Stop(cur->second);
        }
    }
    // Start never loads, so an unloaded sound plays nothing and the current name stays as it was;
    // LoadAndPlaySound preloads for that reason.
    if (!Loaded(e)) return;
    Apply(e);
    // Every channel but music, the overlap channel too, records the name as current_second_.
    kit::PlaySound(e.handle, loop);
    (channel == kChannelMusic ? current_music_ : current_second_) = name;
}

void SoundManager::PlaySound(const std::string& name, int channel, bool loop) {
    Start(name, channel, loop, true);
}

void SoundManager::LoadAndPlaySound(const std::string& name, int channel, bool loop) {
    Preload(name);
    PlaySound(name, channel, loop);
}

void SoundManager::PlayOverSound(const std::string& name, int channel, bool loop) {
    Start(name, channel, loop, false);
}

void SoundManager::FadeOut(int channel) {
    const std::string& current = channel == kChannelMusic ? current_music_ : current_second_;
    // Nothing changes until FadeStep runs; a channel whose current name is not registered gets no
    // fade.
    if (sounds_.find(current) == sounds_.end()) return;
    (channel == kChannelMusic ? music_step_ : second_step_) = -5;
}

void SoundManager::CancelFades() {
    // A running fade ends at once: the fading music is unloaded, the second sound stopped, and
    // both levels go back to 100.
    if (music_step_ != 0) {
        music_level_ = 100;
        music_step_ = 0;
        UnloadCurrentMusic();
    }
    if (second_step_ != 0) {
        second_level_ = 100;
        second_step_ = 0;
        auto it = sounds_.find(current_second_);
        if (it != sounds_.end()) Stop(it->second);
    }
}

void SoundManager::UnloadCurrentMusic() {
    auto it = sounds_.find(current_music_);
    if (it != sounds_.end()) Unload(it->second);
}

void SoundManager::UnloadAll(int type) {
    for (auto& [name, e] : sounds_)
        if (type == -1 || e.type == type) Unload(e);
}

void SoundManager::UnloadMusicExceptCurrent() {
    for (auto& [name, e] : sounds_)
        if (e.type == kMusic && name != current_music_) Unload(e);
}

void SoundManager::SetVolume(int value, int kind) {
    if (kind == 0) {
        music_volume_ = value;
        // The music volume applies at once to the current music; the effect volume reaches a sound
        // only at its next Apply, and any other kind is ignored.
        auto it = sounds_.find(current_music_);
        if (it != sounds_.end()) Apply(it->second);
    } else if (kind == 1) {
        effect_volume_ = value;
    }
}

int SoundManager::GetVolume(int kind) const {
    return kind == 0 ? music_volume_ : kind == 1 ? effect_volume_ : 0;
}

void SoundManager::FadeStep() {
    if (music_step_ != 0 && !current_music_.empty()) {
        music_level_ += music_step_;
        auto it = sounds_.find(current_music_);
        if (it != sounds_.end()) Apply(it->second);
        // Either bound ends the fade: from 100 with step -5 the twentieth call reaches 0, and the
        // music is unloaded with its level back at 100.
        if (music_level_ <= 0 || music_level_ >= 100) {
            music_level_ = 100;
            music_step_ = 0;
            UnloadCurrentMusic();
        }
    }
    if (second_step_ != 0 && !current_second_.empty()) {
        second_level_ += second_step_;
        auto it = sounds_.find(current_second_);
        if (it != sounds_.end()) Apply(it->second);
        if (second_level_ <= 0 || second_level_ >= 100) {
            // The sound keeps the volume of the last step until it is stopped or replaced.
            second_level_ = 100;
            second_step_ = 0;
        }
    }
}

const SoundEntry* SoundManager::Find(const std::string& name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : &it->second;
}

std::string SoundManager::NameOf(kit::Handle handle) const {
    for (const auto& [name, e] : sounds_)
        if (e.handle == handle && Loaded(e)) return name;
    return "";
}

void SoundManager::Reset() {
    // Handles are deleted before the object is replaced, since assigning a fresh SoundManager
    // drops the names, levels and volumes.
    UnloadAll(-1);
    *this = SoundManager();
}

SoundManager& Sounds() {
    static SoundManager sounds;
    return sounds;
}
