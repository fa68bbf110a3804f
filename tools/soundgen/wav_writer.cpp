/*
 * Writes audio as a 16-bit PCM WAV file, built in memory and written with one call: a 44-byte RIFF
 * header, then samples interleaved left then right in each frame. Put writes little-endian fields
 * and ToPcm clamps and scales floats to 16-bit integers.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace soundgen {
namespace {

// RIFF is little-endian whatever the host is, so every field is written byte by byte.
void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xffu);
}

std::uint32_t ToPcm(float sample) {
    const double clamped = std::clamp(static_cast<double>(sample), -1.0, 1.0);
    // Scaling by 32767 maps -1 and 1 symmetrically to -32767 and 32767; passing through uint16
    // hands Put the two's-complement bits, so -1.0 is written as 0x8001.
    const auto v = static_cast<std::int16_t>(std::lround(clamped * 32767.0));
    return static_cast<std::uint16_t>(v);
}

}  // namespace

void WriteWav(const std::filesystem::path& path, const Mono& left, const Mono* right) {
    if (right != nullptr && right->size() != left.size()) {
        throw std::runtime_error(path.string() + ": channels differ in length");
    }
    const std::uint32_t channels = right != nullptr ? 2 : 1;
    const std::uint32_t block = channels * 2;
    // Frames × bytes per frame: 48000 stereo frames take 192000 bytes.
    const auto data_bytes = static_cast<std::uint32_t>(left.size() * block);
    std::string bytes;
    bytes.reserve(44 + data_bytes);
    bytes += "RIFF";
    // The RIFF size counts everything after this field: the 36 remaining header bytes plus the
    // data.
    Put(bytes, 36 + data_bytes, 4);
    bytes += "WAVEfmt ";
    Put(bytes, 16, 4);  // fmt chunk size
    Put(bytes, 1, 2);   // PCM
    Put(bytes, channels, 2);
    Put(bytes, kSampleRate, 4);
    // Byte rate: frames per second times bytes per frame.
    Put(bytes, kSampleRate * block, 4);
    Put(bytes, block, 2);
    Put(bytes, 16, 2);  // bits per sample
    bytes += "data";
    Put(bytes, data_bytes, 4);
    for (std::size_t i = 0; i < left.size(); ++i) {
        Put(bytes, ToPcm(left[i]), 2);
        if (right != nullptr) Put(bytes, ToPcm((*right)[i]), 2);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Checked after the write, so both a failed open and a failed write raise.
    if (!file) throw std::runtime_error(path.string() + ": cannot write");
}

}  // namespace soundgen
