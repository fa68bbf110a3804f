// Ogg Vorbis files: the music ships compressed, a tenth of its size as PCM.
#pragma once

#include <filesystem>

#include "dsp.h"

namespace soundgen {

// Encodes stereo audio at kSampleRate with the variable bit rate `quality` (-0.1 .. 1.0;
// 0.3 is about 112 kbit/s). Samples are clamped to [-1, 1]. The stream's serial number
// comes from the file name, so the same audio gives the same bytes. Throws
// std::runtime_error when the encoder refuses or the file cannot be written.
void WriteOgg(const std::filesystem::path& path, const Mono& left, const Mono& right,
              double quality);

}  // namespace soundgen
