// The sound generator's arranger on small scores (sections in order, key changes, swells,
// tails folded round the loop, faults named where they are), and the music it ships: every
// piece long enough not to tire, listed in bgm.csv, and each built file decoded again:
// its length, its level and its seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "soundgen/music.h"
#include "soundgen/ogg_reader.h"
#include "soundgen/score.h"

namespace {

using namespace soundgen;
namespace fs = std::filesystem;

const Orchestra& Band() {
    static const Orchestra band;
    return band;
}

double Rms(const Mono& s, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

// The strongest period between `lo` and `hi` Hz, by autocorrelation.
double Pitch(const Mono& s, std::size_t from, std::size_t to, double lo, double hi) {
    const auto min_lag = static_cast<std::size_t>(kSampleRate / hi);
    const auto max_lag = static_cast<std::size_t>(kSampleRate / lo);
    std::size_t best_lag = min_lag;
    double best = -1e30;
    for (std::size_t lag = min_lag; lag <= max_lag; ++lag) {
        double sum = 0.0;
        for (std::size_t i = from; i + lag < to; ++i) sum += static_cast<double>(s[i]) * s[i + lag];
        if (sum > best) {
            best = sum;
            best_lag = lag;
        }
    }
    return kSampleRate / static_cast<double>(best_lag);
}

// 120 bpm: a bar of 16 steps lasts two seconds, a silent bar then two of a tune.
Piece TwoSections() {
    Piece p;
    p.name = "fixture";
    p.bpm = 120;
    p.wet = 0.0;
    Section quiet{"quiet", 1, "C", {Line(Inst::kFlute, "r:16")}};
    Section tune{"tune", 2, "C C", {Line(Inst::kFlute, "a4:16 | r:16")}};
    p.sections = {quiet, tune};
    return p;
}

const std::size_t kBar = 16 * static_cast<std::size_t>(TwoSections().StepSamples());

TEST(SoundgenArranger, SectionsFollowEachOtherAtTheirPlaceAndKey) {
    Piece p = TwoSections();
    const Stereo plain = Arrange(p, Band());
    ASSERT_EQ(plain.left.size(), 3 * kBar);
    EXPECT_LT(Rms(plain.left, kBar / 4, kBar), 1e-4);  // the first section is silent
    EXPECT_GT(Rms(plain.left, kBar + kBar / 4, kBar + kBar / 2), 0.05);
    EXPECT_NEAR(Pitch(plain.left, kBar + kBar / 4, kBar + kBar / 2, 300, 600), 440.0, 5.0);

    p.sections[1].transpose = 12;  // lines move with the section's key
    const Stereo octave = Arrange(p, Band());
    EXPECT_NEAR(Pitch(octave.left, kBar + kBar / 4, kBar + kBar / 2, 600, 1200), 880.0, 10.0);

    // So do the chords under patterned parts: a bass on the root of C, two semitones up.
    p.sections[1].parts = {Bass(Inst::kFlute, 60, "R...............")};
    p.sections[1].transpose = 2;
    const Stereo bass = Arrange(p, Band());
    EXPECT_NEAR(Pitch(bass.left, kBar + kBar / 4, kBar + kBar / 2, 200, 400), 293.7, 4.0);
}

TEST(SoundgenArranger, TailsOfTheEndRingOnIntoTheStart) {
    Piece p = TwoSections();
    // A bell struck on the last step rings for more than a second past the loop's end.
    p.sections[1].parts = {Line(Inst::kBell, "r:16 | r:15 c6:1")};
    const Stereo dry = Arrange(p, Band());
    EXPECT_GT(Rms(dry.left, 0, kBar / 8), 0.01);
    EXPECT_LT(Rms(dry.left, kBar * 3 / 4, kBar), 1e-5);  // the bell has stopped
    // The hall's tail too: a bell that has stopped before the end still rings in the
    // reverb when the loop starts again.
    p.sections[1].parts = {Line(Inst::kBell, "r:16 | c6:1 r:15").Send(1.0)};
    p.wet = 1.0;
    p.room = 0.9;
    const Stereo wet = Arrange(p, Band());
    EXPECT_GT(Rms(wet.left, 0, kBar / 4), 1e-3);
    // And the loop joins: the step from the last sample to the first is an ordinary one.
    double steepest = 0.0;
    for (std::size_t i = 1; i < 2000; ++i)
        steepest = std::max(steepest, static_cast<double>(std::fabs(wet.left[i] - wet.left[i - 1])));
    EXPECT_LE(std::fabs(wet.left.front() - wet.left.back()), 2.0 * steepest);
}

TEST(SoundgenArranger, SwellRaisesAPartAcrossItsSection) {
    Piece p;
    p.name = "swell";
    p.bpm = 120;
    p.wet = 0.0;
    p.sections = {{"rise", 2, "C C", {Beat(Drum::kRim, "x...").Swell(0.2, 1.0)}}};
    const Stereo out = Arrange(p, Band());
    const double first = Rms(out.left, 0, kBar / 2);
    const double last = Rms(out.left, 2 * kBar - kBar / 2, 2 * kBar);
    EXPECT_GT(last, 2.5 * first);
}

TEST(SoundgenArranger, MiscountedScoresAreRefusedWithTheirPlace) {
    const struct {
        Section section;
        std::string message;
    } cases[] = {
        {{"A", 1, "C", {Line(Inst::kFlute, "c5:8 d5:4")}}, "fixture A part 1: notes last 12 steps"},
        {{"A", 2, "C", {Line(Inst::kFlute, "r:32")}}, "fixture A: chords cover 16 steps"},
        {{"A", 1, "C", {Line(Inst::kFlute, "c5:6 | d5:10")}}, "bar line at step 6"},
        {{"B", 1, "Cxyz", {}}, "fixture B chords: unknown chord quality 'xyz'"},
        {{"B", 1, "C", {Beat(Drum::kKick, "x..q")}}, "fixture B part 1: bad drum mark 'q'"},
        {{"B", 1, "C", {Bass(Inst::kRoundBass, 36, "R.9.")}}, "bad bass degree '9'"},
        {{"C", 0, "", {}}, "fixture C: no bars"},
    };
    for (const auto& c : cases) {
        Piece p;
        p.name = "fixture";
        p.sections = {c.section};
        try {
            Arrange(p, Band());
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// ---- The shipped music ---------------------------------------------------------------------

constexpr double kShortest = 90.0;  // seconds before a piece repeats

std::vector<std::string> TableNames() {
    std::ifstream in(fs::path(VQ_SOURCE_DIR) / "content/csv/ad/bgm.csv");
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) rows.push_back(line);
    }
    return rows;
}

TEST(SoundgenMusic, EveryPieceIsLongAndListedInTheTable) {
    std::set<std::string> pieces;
    for (const Piece& p : MusicPieces()) {
        EXPECT_TRUE(pieces.insert(p.name).second) << "two pieces called " << p.name;
        const double seconds = static_cast<double>(p.Samples()) / kSampleRate;
        EXPECT_GE(seconds, kShortest) << p.name;
        EXPECT_GE(p.sections.size(), 4u) << p.name << " has too few sections to answer each other";
    }
    // bgm.csv names every piece but the title, which the game registers itself, each with
    // the file the generator writes.
    std::set<std::string> listed;
    for (const std::string& row : TableNames()) {
        std::istringstream cells(row);
        std::string name, volume, file;
        std::getline(cells, name, ',');
        std::getline(cells, volume, ',');
        std::getline(cells, file, ',');
        EXPECT_EQ(file, name + ".ogg") << row;
        EXPECT_TRUE(pieces.contains(name)) << "bgm.csv lists " << name << ", which nothing makes";
        listed.insert(name);
    }
    for (const std::string& name : pieces)
        EXPECT_TRUE(name == "title" || listed.contains(name)) << name << " is not in bgm.csv";
}

// The built files as the game will stream them.
TEST(SoundgenMusic, BuiltFilesLoopCleanlyAtASaneLevel) {
    const fs::path folder = fs::path(VQ_GAME_DIR) / "data/audio/bgm";
    if (!fs::exists(folder / "title.ogg")) GTEST_SKIP() << "the music is not built in " << folder;
    std::set<std::string> expected;
    for (const Piece& p : MusicPieces()) expected.insert(p.name + ".ogg");
    std::set<std::string> found;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        found.insert(e.path().filename().string());
    EXPECT_EQ(found, expected) << "the music folder holds exactly the pieces";

    for (const Piece& piece : MusicPieces()) {
        SCOPED_TRACE(piece.name);
        const Decoded file = ReadOgg(folder / (piece.name + ".ogg"));
        EXPECT_EQ(file.channels, 2);
        EXPECT_EQ(file.rate, kSampleRate);
        ASSERT_EQ(file.audio.left.size(), piece.Samples()) << "a whole number of bars";
        for (const Mono* ch : {&file.audio.left, &file.audio.right}) {
            const Mono& s = *ch;
            const std::size_t n = s.size();
            // No clipping: the master's soft knee keeps every peak under full scale.
            double peak = 0.0;
            for (float v : s) peak = std::max(peak, static_cast<double>(std::fabs(v)));
            EXPECT_LT(peak, 0.999);
            // Every ten seconds hold music: neither a hole nor a blast.
            for (std::size_t at = 0; at + 10 * kSampleRate <= n; at += 10 * kSampleRate) {
                const double db = 20.0 * std::log10(Rms(s, at, at + 10 * kSampleRate) + 1e-12);
                EXPECT_GT(db, -36.0) << "quiet at " << at / kSampleRate << " s";
                EXPECT_LT(db, -9.0) << "loud at " << at / kSampleRate << " s";
            }
            // The seam: from the last sample to the first is no bigger a step than the
            // music takes anyway just before and after it.
            double around = 0.0;
            for (std::size_t i = 1; i < 1000; ++i) {
                around = std::max(around, static_cast<double>(std::fabs(s[i] - s[i - 1])));
                around = std::max(around, static_cast<double>(std::fabs(s[n - i] - s[n - i - 1])));
            }
            EXPECT_LE(std::fabs(s.front() - s.back()), around) << "a click where the loop joins";
        }
    }
}

}  // namespace
