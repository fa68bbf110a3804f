// Sounds of the SDL backend. An effect is a decoded chunk that may play on up to `buffers`
// mixer channels at once. Music is streamed: the mixer decodes it while it plays, so a
// piece of minutes neither stalls the frame that loads it nor holds its whole length in
// memory, and an Ogg Vorbis piece loops on the sample without a gap.
#include <algorithm>

#include "kit/sdl/sdl_impl.h"

namespace kit {
namespace {

bool PlaysOn(int channel, Mix_Chunk* chunk) {
    return Mix_Playing(channel) && Mix_GetChunk(channel) == chunk;
}

int MixerVolume(int volume) { return volume * MIX_MAX_VOLUME / 255; }

}  // namespace

Handle SdlBackend::LoadSound(const std::string& path, int buffers) {
    Impl& m = *impl_;
    if (!m.audio_up) return kNoHandle;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) return kNoHandle;
    const Handle id = m.next_handle++;
    m.sounds[id] = {chunk, std::max(1, buffers), 255, {}};
    return id;
}

Handle SdlBackend::LoadMusic(const std::string& path) {
    Impl& m = *impl_;
    if (!m.audio_up) return kNoHandle;
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) return kNoHandle;
    const Handle id = m.next_handle++;
    m.music[id] = {music, 255};
    return id;
}

void SdlBackend::DeleteSound(Handle sound) {
    Impl& m = *impl_;
    if (auto music = m.music.find(sound); music != m.music.end()) {
        StopSound(sound);
        Mix_FreeMusic(music->second.music);
        m.music.erase(music);
        return;
    }
    auto it = m.sounds.find(sound);
    if (it == m.sounds.end()) return;
    for (int ch : it->second.channels)
        if (PlaysOn(ch, it->second.chunk)) Mix_HaltChannel(ch);
    Mix_FreeChunk(it->second.chunk);
    m.sounds.erase(it);
}

void SdlBackend::SetSoundVolume(Handle sound, int volume) {
    Impl& m = *impl_;
    if (auto music = m.music.find(sound); music != m.music.end()) {
        music->second.volume = volume;
        // The mixer has one music volume: it is the piece's while that piece plays.
        if (m.music_playing == sound) Mix_VolumeMusic(MixerVolume(volume));
        return;
    }
    auto it = m.sounds.find(sound);
    if (it == m.sounds.end()) return;
    it->second.volume = volume;
    Mix_VolumeChunk(it->second.chunk, MixerVolume(volume));
}

void SdlBackend::PlaySound(Handle sound, bool loop) {
    Impl& m = *impl_;
    if (auto music = m.music.find(sound); music != m.music.end()) {
        Mix_VolumeMusic(MixerVolume(music->second.volume));
        // -1 loops for ever; 1 plays once.
        const bool started = Mix_PlayMusic(music->second.music, loop ? -1 : 1) == 0;
        m.music_playing = started ? sound : 0;
        return;
    }
    auto it = m.sounds.find(sound);
    if (it == m.sounds.end()) return;
    SdlSound& s = it->second;
    std::erase_if(s.channels, [&](int ch) { return !PlaysOn(ch, s.chunk); });
    if (static_cast<int>(s.channels.size()) >= s.buffers) {
        Mix_HaltChannel(s.channels.front());
        s.channels.erase(s.channels.begin());
    }
    const int ch = Mix_PlayChannel(-1, s.chunk, loop ? -1 : 0);
    if (ch >= 0) {
        Mix_Volume(ch, MIX_MAX_VOLUME);
        s.channels.push_back(ch);
    }
}

bool SdlBackend::SoundPlaying(Handle sound) {
    Impl& m = *impl_;
    if (m.music.contains(sound)) return m.music_playing == sound && Mix_PlayingMusic() != 0;
    auto it = m.sounds.find(sound);
    if (it == m.sounds.end()) return false;
    return std::any_of(it->second.channels.begin(), it->second.channels.end(),
                       [&](int ch) { return PlaysOn(ch, it->second.chunk); });
}

void SdlBackend::StopSound(Handle sound) {
    Impl& m = *impl_;
    if (m.music.contains(sound)) {
        if (m.music_playing == sound) {
            Mix_HaltMusic();
            m.music_playing = 0;
        }
        return;
    }
    auto it = m.sounds.find(sound);
    if (it == m.sounds.end()) return;
    for (int ch : it->second.channels)
        if (PlaysOn(ch, it->second.chunk)) Mix_HaltChannel(ch);
    it->second.channels.clear();
}

}  // namespace kit
