// Sounds of the SDL backend: every sound is a decoded chunk that may play on up to
// `buffers` mixer channels at once.
#include <algorithm>

#include "kit/sdl/sdl_impl.h"

namespace kit {
namespace {

bool PlaysOn(int channel, Mix_Chunk* chunk) {
    return Mix_Playing(channel) && Mix_GetChunk(channel) == chunk;
}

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

void SdlBackend::DeleteSound(Handle sound) {
    Impl& m = *impl_;
    auto it = m.sounds.find(sound);
    if (it == m.sounds.end()) return;
    for (int ch : it->second.channels)
        if (PlaysOn(ch, it->second.chunk)) Mix_HaltChannel(ch);
    Mix_FreeChunk(it->second.chunk);
    m.sounds.erase(it);
}

void SdlBackend::SetSoundVolume(Handle sound, int volume) {
    auto it = impl_->sounds.find(sound);
    if (it == impl_->sounds.end()) return;
    it->second.volume = volume;
    Mix_VolumeChunk(it->second.chunk, volume * MIX_MAX_VOLUME / 255);
}

void SdlBackend::PlaySound(Handle sound, bool loop) {
    auto it = impl_->sounds.find(sound);
    if (it == impl_->sounds.end()) return;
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
    auto it = impl_->sounds.find(sound);
    if (it == impl_->sounds.end()) return false;
    return std::any_of(it->second.channels.begin(), it->second.channels.end(),
                       [&](int ch) { return PlaysOn(ch, it->second.chunk); });
}

void SdlBackend::StopSound(Handle sound) {
    auto it = impl_->sounds.find(sound);
    if (it == impl_->sounds.end()) return;
    for (int ch : it->second.channels)
        if (PlaysOn(ch, it->second.chunk)) Mix_HaltChannel(ch);
    it->second.channels.clear();
}

}  // namespace kit
