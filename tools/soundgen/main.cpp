// soundgen: synthesizes every music piece and sound effect of the game.
//
//   soundgen <out-dir> [--stats] [--only <piece>]
//
// Writes <out-dir>/data/audio/se/<name>.wav and <out-dir>/data/audio/bgm/<name>.ogg, and
// removes whatever else lies in the music folder (a piece renamed or dropped, an older
// format), so the runtime tree holds only what the game plays. --stats prints length, peak
// and RMS of each file. --only renders one music piece and nothing else, for composing.
// Output depends on nothing but this program: every random choice is seeded.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "effects.h"
#include "instruments.h"
#include "music.h"
#include "score.h"
#include "ogg_writer.h"
#include "wav_writer.h"

namespace fs = std::filesystem;
using namespace soundgen;

namespace {

// Common loudness of the music, about -17 dBFS RMS, leaving room for the peaks.
constexpr double kMusicRms = 0.14;
// Vorbis quality 0.3, about 112 kbit/s: synthesized strings, noise and reverb tails keep
// their air; lower settings smear the hats and the reverb.
constexpr double kMusicQuality = 0.3;

struct Written {
    std::string name;
    Level level;
    std::size_t frames = 0;
    std::vector<Written> sections;  // of a music piece, in playing order
};

void Report(const Written& w, const char* indent = "") {
    const auto db = [](double v) { return v > 0.0 ? 20.0 * std::log10(v) : -120.0; };
    std::printf("%s%-*s %6.2f s  peak %6.1f dB  rms %6.1f dB\n", indent,
                24 - static_cast<int>(std::strlen(indent)), w.name.c_str(),
                static_cast<double>(w.frames) / kSampleRate, db(w.level.peak), db(w.level.rms));
    for (const Written& section : w.sections) Report(section, "    ");
}

// The level of each section, to see that a piece breathes without holes or blasts.
std::vector<Written> SectionLevels(const Piece& piece, const Stereo& audio) {
    std::vector<Written> out;
    const std::size_t bar = static_cast<std::size_t>(piece.steps_per_bar) * piece.StepSamples();
    std::size_t at = 0;
    for (const Section& section : piece.sections) {
        const std::size_t n = section.bars * bar;
        const Mono left(audio.left.begin() + at, audio.left.begin() + at + n);
        const Mono right(audio.right.begin() + at, audio.right.begin() + at + n);
        out.push_back({section.name, Measure(left, right), n, {}});
        at += n;
    }
    return out;
}

// Music is most of the work. Two workers share the pieces: that halves the wall time on
// the build machine without crowding out a parallel compile. Each piece is independent and
// seeded on its own, so the files do not depend on which worker rendered them.
std::vector<Written> WriteMusic(const fs::path& bgm_dir, const std::string& only) {
    std::vector<Piece> pieces = MusicPieces();
    if (!only.empty()) {
        std::erase_if(pieces, [&](const Piece& p) { return p.name != only; });
        if (pieces.empty()) throw std::runtime_error("no music piece is called " + only);
    }
    const Orchestra band;
    std::vector<Written> written(pieces.size());
    std::vector<std::exception_ptr> errors(pieces.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < pieces.size(); i = next++) {
            try {
                const Piece& piece = pieces[i];
                Stereo audio = Arrange(piece, band);
                Master(audio, kMusicRms * piece.level);
                WriteOgg(bgm_dir / (piece.name + ".ogg"), audio.left, audio.right,
                         kMusicQuality);
                written[i] = {piece.name, Measure(audio.left, audio.right), audio.left.size(),
                              SectionLevels(piece, audio)};
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
    };
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 2u);
    std::vector<std::thread> threads;
    for (unsigned w = 1; w < workers; ++w) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    for (const std::exception_ptr& e : errors) {
        if (e) std::rethrow_exception(e);
    }
    return written;
}

// Everything in the music folder that this run did not write.
void RemoveStale(const fs::path& bgm_dir, const std::vector<Written>& written) {
    for (const fs::directory_entry& entry : fs::directory_iterator(bgm_dir)) {
        const std::string file = entry.path().filename().string();
        const bool ours = std::any_of(written.begin(), written.end(), [&](const Written& w) {
            return file == w.name + ".ogg";
        });
        if (!ours) fs::remove_all(entry.path());
    }
}

int Usage() {
    std::fprintf(stderr, "usage: soundgen <out-dir> [--stats] [--only <piece>]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    fs::path out_dir;
    std::string only;
    bool stats = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--stats") {
            stats = true;
        } else if (args[i] == "--only" && i + 1 < args.size()) {
            only = args[++i];
        } else if (!args[i].empty() && args[i][0] != '-' && out_dir.empty()) {
            out_dir = args[i];
        } else {
            return Usage();
        }
    }
    if (out_dir.empty()) return Usage();

    try {
        const fs::path se_dir = out_dir / "data" / "audio" / "se";
        const fs::path bgm_dir = out_dir / "data" / "audio" / "bgm";
        fs::create_directories(se_dir);
        fs::create_directories(bgm_dir);

        std::vector<Written> written = WriteMusic(bgm_dir, only);
        if (only.empty()) RemoveStale(bgm_dir, written);
        for (const Effect& effect : only.empty() ? RenderEffects() : std::vector<Effect>{}) {
            WriteWav(se_dir / (effect.name + ".wav"), effect.samples, nullptr);
            written.push_back({effect.name, Measure(effect.samples), effect.samples.size(), {}});
        }
        if (stats) {
            for (const Written& w : written) Report(w);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
