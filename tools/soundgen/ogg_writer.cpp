/*
 * Encodes two equal-length float channels into a stereo Ogg Vorbis file at kSampleRate, using the
 * library's VBR quality setting. WriteOgg builds an Encoder, which owns the libvorbis and libogg
 * state, and has it emit the three header packets. It then feeds the audio in 4096-frame chunks
 * and ends with a zero-frame Feed that flushes the last page. All bytes collect in one string and
 * reach disk in a single write, so Headers, the Feed calls and the final empty Feed must come in
 * that order.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace soundgen {
namespace {

// The library's C structs, each released whatever way the encoding ends.
class Encoder {
public:
    Encoder(double quality, const std::string& where) {
        vorbis_info_init(&info_);
        // If the quality is refused, the constructor throws before the other structs are
        // initialised and the destructor never runs, so only info_ is cleared here.
        if (vorbis_encode_init_vbr(&info_, 2, kSampleRate, static_cast<float>(quality)) != 0) {
            vorbis_info_clear(&info_);
            throw std::runtime_error(where + ": the Vorbis encoder refuses quality " +
                                     std::to_string(quality));
        }
        vorbis_comment_init(&comment_);
        vorbis_comment_add_tag(&comment_, "ENCODER", "soundgen");
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, static_cast<int>(Serial(where)));
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }

    void Headers(std::string& out) {
        ogg_packet id, comments, codebooks;
        // The three header packets must enter the stream before any audio packet.
        vorbis_analysis_headerout(&dsp_, &comment_, &id, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &id);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // The headers end on a page of their own, as decoders expect.
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) Append(page, out);
    }

    // `frames` samples per channel; zero frames ends the stream.
    void Feed(const float* left, const float* right, int frames, std::string& out) {
        if (frames > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp_, frames);
            for (int i = 0; i < frames; ++i) {
                buffer[0][i] = std::clamp(left[i], -1.0f, 1.0f);
                buffer[1][i] = std::clamp(right[i], -1.0f, 1.0f);
            }
        }
        // Reporting zero frames written marks the end of the stream, after which blockout drains
        // the remaining blocks.
        vorbis_analysis_wrote(&dsp_, frames);
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page) != 0) Append(page, out);
            }
        }
        // Pageout emits only full pages; this flush forces out the last partial one.
        if (frames == 0) {
            ogg_page page;
            while (ogg_stream_flush(&stream_, &page) != 0) Append(page, out);
        }
    }

private:
    static void Append(const ogg_page& page, std::string& out) {
        out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
        out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
    }

    // FNV-1a of the name: a fixed serial per file instead of a random one.
    static std::uint32_t Serial(const std::string& name) {
        std::uint32_t h = 2166136261u;
        for (unsigned char c : name) h = (h ^ c) * 16777619u;
        // Dropping the top bit keeps the serial within a non-negative int for ogg_stream_init.
        return h & 0x7fffffffu;
    }

    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
};

}  // namespace

void WriteOgg(const std::filesystem::path& path, const Mono& left, const Mono& right,
              double quality) {
    if (left.size() != right.size()) throw std::runtime_error(path.string() + ": channels differ in length");
    Encoder encoder(quality, path.filename().string());
    std::string bytes;
    encoder.Headers(bytes);
    constexpr std::size_t kChunk = 4096;
    for (std::size_t at = 0; at < left.size(); at += kChunk) {
        // The last chunk may be short: 10000 frames are fed as 4096, 4096 and 1808.
        const auto n = static_cast<int>(std::min(kChunk, left.size() - at));
        encoder.Feed(left.data() + at, right.data() + at, n, bytes);
    }
    encoder.Feed(nullptr, nullptr, 0, bytes);
    // The file is opened only after encoding finishes, so an encoder error leaves any existing
    // file untouched.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream check covers a failed open as well as a failed write.
    if (!file) throw std::runtime_error(path.string() + ": cannot write");
}

}  // namespace soundgen
