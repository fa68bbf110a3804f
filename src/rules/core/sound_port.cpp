/*
 * Supplies a SoundPort that does nothing: it reports no sound as playing and ignores every
 * request. SilentSound returns a single function-local instance.
 */
#include "rules/core/sound_port.h"

namespace {

class Silent final : public SoundPort {
public:
    bool IsPlaying(const std::string&) override { return false; }
    void Preload(const std::string&) override {}
    void PlaySound(const std::string&, int, bool) override {}
    void FadeOut(int) override {}
    void UnloadCurrentMusic() override {}
    void UnloadAll(int) override {}
    void UnloadMusicExceptCurrent() override {}
};

}  // namespace

SoundPort& SilentSound() {
    static Silent silent;
    return silent;
}
