// Reads an Ogg Vorbis file back: for checking what the encoder made of a piece.
#pragma once

#include <filesystem>

#include "dsp.h"

namespace soundgen {

struct Decoded {
    int channels = 0;
    long rate = 0;
    Stereo audio;  // a mono file fills both sides
};

// Throws std::runtime_error when the file cannot be opened or is not Vorbis.
Decoded ReadOgg(const std::filesystem::path& path);

}  // namespace soundgen
