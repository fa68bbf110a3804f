// 16-bit PCM WAV files.
#pragma once

#include <filesystem>

#include "dsp.h"

namespace soundgen {

// Writes mono (right == nullptr) or stereo audio at kSampleRate. Samples are clamped to
// [-1, 1]. Throws std::runtime_error when the file cannot be written.
void WriteWav(const std::filesystem::path& path, const Mono& left, const Mono* right);

}  // namespace soundgen
