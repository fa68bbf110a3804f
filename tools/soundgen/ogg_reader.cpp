/*
 * Opens an Ogg Vorbis file with libvorbisfile and decodes it whole into float samples, up to 4096
 * frames per read. The first channel goes to the left side, and the second channel, or the first
 * again for mono, goes to the right.
 */
#include "ogg_reader.h"

#include <vorbis/vorbisfile.h>

#include <stdexcept>
#include <string>

namespace soundgen {

Decoded ReadOgg(const std::filesystem::path& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
        throw std::runtime_error(path.string() + ": not an Ogg Vorbis file");
    Decoded out;
    const vorbis_info* info = ov_info(&file, -1);
    out.channels = info->channels;
    out.rate = info->rate;
    // ov_pcm_total returns a negative error for streams it cannot measure, so the reserve happens
    // only for a positive length.
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    if (total > 0) {
        out.audio.left.reserve(static_cast<std::size_t>(total));
        out.audio.right.reserve(static_cast<std::size_t>(total));
    }
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n == 0) break;
        if (n < 0) {
            ov_clear(&file);
            throw std::runtime_error(path.string() + ": damaged at sample " +
                                     std::to_string(out.audio.left.size()));
        }
        const int right = out.channels > 1 ? 1 : 0;
        out.audio.left.insert(out.audio.left.end(), pcm[0], pcm[0] + n);
        out.audio.right.insert(out.audio.right.end(), pcm[right], pcm[right] + n);
    }
    ov_clear(&file);
    return out;
}

}  // namespace soundgen
