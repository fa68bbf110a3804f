/*
 * Turns a Piece into one period of stereo audio. Each section's chord string becomes one chord
 * index per step, and each part becomes timed note events: written lines, held voicings, per-step
 * patterns or drum hits. Every event is recorded as a Placement keyed by what makes it sound
 * alike. Arranger::Run places all sections, then Perform sorts the placements so each distinct key
 * is synthesized once through the Orchestra and mixed in at every position, wrapping past the loop
 * end. A reverb of the summed send bus and a looped high-pass finish the mix, and Master later
 * scales to a target loudness with a soft knee.
 */
#include "score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

namespace soundgen {
namespace {

// One note, with step counted from its section's start until Place shifts it; midi is before the
// part's own transpose, which Add applies.
struct Event {
    int step = 0;
    int length = 1;
    int midi = 60;
    double velocity = 0.8;
    double delay = 0.0;  // seconds after the step (strums, human timing)
};

// start and length are steps from the section's start; intervals are semitones above root, copied
// from the quality table.
struct Chord {
    int start = 0;
    int length = 0;
    int root = 0;  // pitch class
    int bass = 0;  // pitch class of the lowest note (slash chords)
    std::vector<int> intervals;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

// Splits on whitespace and on '|', keeping each bar line as its own token, so "c4:4|d4" gives
// "c4:4", "|", "d4".
std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c)) || c == '|') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
            if (c == '|') out.emplace_back("|");
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// Parses "[A-G][#|b]" at the front of `s` and eats it. Returns semitones above the C of
// the written letter's octave: -1 for "cb", 12 for "b#".
int TakePitchClass(std::string_view& s, const std::string& where) {
    static constexpr int kNatural[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (s.empty()) Fail(where, "missing note name");
    const char name = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
    if (name < 'a' || name > 'g') Fail(where, "bad note name in '" + std::string(s) + "'");
    int pc = kNatural[name - 'a'];
    s.remove_prefix(1);
    if (!s.empty() && s[0] == '#') {
        ++pc;
        s.remove_prefix(1);
    } else if (!s.empty() && s[0] == 'b') {
        --pc;
        s.remove_prefix(1);
    }
    return pc;
}

// Accepts only one to four decimal digits making up the whole view, so there is no sign and int
// cannot overflow; "10" gives 10, "" and "12345" fail.
int TakeNumber(std::string_view s, const std::string& where) {
    if (s.empty() || s.size() > 4) Fail(where, "bad number '" + std::string(s) + "'");
    int v = 0;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            Fail(where, "bad number '" + std::string(s) + "'");
        v = v * 10 + (c - '0');
    }
    return v;
}

// Splits "body:len"; without a length `length` keeps its previous value.
std::string_view SplitLength(std::string_view tok, int& length, const std::string& where) {
    const auto colon = tok.find(':');
    if (colon == std::string_view::npos) return tok;
    length = TakeNumber(tok.substr(colon + 1), where);
    // Zero is the only non-positive value TakeNumber can return; it is refused because a
    // zero-length token would not advance the step.
    if (length <= 0) Fail(where, "zero length");
    return tok.substr(0, colon);
}

// A bar line must fall on a bar boundary, which pins a miscounted bar down to its place.
std::vector<Event> ParseLine(const std::string& text, int bar, int& total,
                             const std::string& where) {
    std::vector<Event> out;
    int step = 0;
    // Until a token gives a length, notes last 4 steps, a quarter note in sixteenth steps.
    int length = 4;
    for (const std::string& tok : Tokens(text)) {
        if (tok == "|") {
            // With 16 steps per bar, a bar line at step 20 is reported as 4 steps into bar 2.
            if (step % bar != 0) {
                Fail(where, "bar line at step " + std::to_string(step) + " is " +
                                std::to_string(step % bar) + " steps into bar " +
                                std::to_string(step / bar + 1));
            }
            continue;
        }
        std::string_view body = SplitLength(tok, length, where);
        // A rest advances the step by its length but adds no event.
        if (body != "r") {
            const int pc = TakePitchClass(body, where);
            const int octave = TakeNumber(body, where);
            // c4 gives 12 * 5 + 0 = 60, and cb4 gives 59 because the pitch class can be -1.
            out.push_back(Event{step, length, 12 * (octave + 1) + pc, 0.8, 0.0});
        }
        step += length;
    }
    // Handed back so the caller can compare the line's length with its section.
    total = step;
    return out;
}

// Matches the suffix left after the root exactly; the empty suffix is a major triad. The table is
// built once and the match is returned as a copy.
std::vector<int> Intervals(std::string_view quality, const std::string& where) {
    struct Quality {
        std::string_view name;
        std::vector<int> intervals;
    };
    static const Quality kQualities[] = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},          {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}},   {"maj7", {0, 4, 7, 11}},   {"sus4", {0, 5, 7}},
        {"sus2", {0, 2, 7}},     {"dim", {0, 3, 6}},        {"aug", {0, 4, 8}},
        {"add9", {0, 4, 7, 14}}, {"m9", {0, 3, 7, 10, 14}}, {"m7b5", {0, 3, 6, 10}},
        {"6", {0, 4, 7, 9}},     {"m6", {0, 3, 7, 9}},
    };
    for (const Quality& q : kQualities) {
        if (q.name == quality) return q.intervals;
    }
    Fail(where, "unknown chord quality '" + std::string(quality) + "'");
}

std::vector<Chord> ParseChords(const std::string& text, int bar, const std::string& where) {
    std::vector<Chord> out;
    int step = 0;
    for (const std::string& tok : Tokens(text)) {
        if (tok == "|") continue;
        // SplitLength only overwrites this when the token has a colon.
        int length = bar;  // a chord without a length fills one bar
        std::string_view body = SplitLength(tok, length, where);
        Chord chord;
        chord.start = step;
        chord.length = length;
        // Adding 12 before the modulo folds "cb" (-1) to 11 and "b#" (12) to 0, keeping root in
        // 0..11.
        chord.root = (TakePitchClass(body, where) + 12) % 12;
        chord.bass = chord.root;
        // The length was split off first, so "Am7/G:8" leaves "m7/G" here: quality "m7" and bass
        // G.
        const auto slash = body.find('/');
        if (slash != std::string_view::npos) {
            std::string_view bass = body.substr(slash + 1);
            chord.bass = (TakePitchClass(bass, where) + 12) % 12;
            // Anything after the bass letter and accidental is refused, so "C/Eb7" fails on the
            // "7".
            if (!bass.empty()) Fail(where, "bad bass note in '" + tok + "'");
            body = body.substr(0, slash);
        }
        chord.intervals = Intervals(body, where);
        out.push_back(chord);
        step += length;
    }
    return out;
}

// Chord tones placed in the octave from `floor` upwards, lowest first.
std::vector<int> Voicing(const Chord& chord, int floor) {
    std::vector<int> tones;
    for (int iv : chord.intervals) {
        const int pc = (chord.root + iv) % 12;
        tones.push_back(floor + ((pc - floor) % 12 + 12) % 12);
    }
    std::sort(tones.begin(), tones.end());
    tones.erase(std::unique(tones.begin(), tones.end()), tones.end());
    return tones;
}

// Lowest MIDI note at or above floor with pitch class pc; the double modulo handles negative
// differences, so pc 2 and pc 14 both give 50 for floor 48.
int Place(int pc, int floor) { return floor + ((pc - floor) % 12 + 12) % 12; }

// R and O follow the slash bass, the other degrees the chord root. interval(n, fallback) reads the
// chord's nth interval or a default when the chord has fewer tones: '7' on a triad gives 10, and
// '3' on sus4 gives the fourth (5). L is the fifth one octave below floor.
int BassNote(const Chord& chord, char degree, int floor) {
    const int root = Place(chord.bass, floor);
    auto interval = [&](int nth, int fallback) {
        return nth < static_cast<int>(chord.intervals.size()) ? chord.intervals[nth] : fallback;
    };
    switch (degree) {
        case 'R':
            return root;
        case 'O':
            return root + 12;
        case '3':
            return Place(chord.root + interval(1, 4), floor);
        case '5':
            return Place(chord.root + interval(2, 7), floor);
        case '7':
            return Place(chord.root + interval(3, 10), floor);
        case 'L':
            return Place(chord.root + interval(2, 7), floor) - 12;
        // Patterned checks the degree before calling, so this only keeps the switch total.
        default:
            return root;
    }
}

// Leaves one character per step; unlike written lines, bar lines in patterns are not checked
// against bar boundaries.
std::string Strip(const std::string& pattern) {
    std::string out;
    for (char c : pattern) {
        if (!std::isspace(static_cast<unsigned char>(c)) && c != '|') out += c;
    }
    return out;
}

double Accent(int step, int bar) {
    if (step % bar == 0) return 0.95;
    if (step % 4 == 0) return 0.85;
    return 0.75;
}

// Decides whether Patterned strums stab chords.
bool IsPlucked(Inst inst) {
    return inst == Inst::kGuitar || inst == Inst::kHarp || inst == Inst::kPizz ||
           inst == Inst::kEPiano;
}

// What makes two notes sound alike: rendered once, placed many times.
struct NoteKey {
    bool drum = false;
    int voice = 0;    // Inst or Drum
    int midi = 0;
    int length = 0;   // held samples
    // A velocity of 0.8 becomes 51, so close velocities share one render.
    int strength = 0; // velocity in 64ths (drums: one of a few takes, levelled by peak)
    // The defaulted comparison orders keys field by field; Perform's sort relies on it to bring
    // equal keys together.
    auto operator<=>(const NoteKey&) const = default;
};

// One use of a note: where it goes and how loud, through which part.
struct Placement {
    NoteKey key;
    // Mix folds any value, including a negative one, into the loop.
    long at = 0;          // sample
    double level = 1.0;   // the player's unevenness, on top of the part's gain
    // Points into the Piece that the Arranger references, which must outlive Perform.
    const Part* part = nullptr;
};

// Drum strengths are drawn from 0 .. kDrumTakes - 1, so each drum has at most four renders with
// distinct noise; loudness goes into Placement::level instead.
constexpr int kDrumTakes = 4;

// Used once per Arrange call: Run moves out_ away, so a second Run would not repeat the result.
class Arranger {
public:
    Arranger(const Piece& piece, const Orchestra& band)
        : piece_(piece),
          band_(band),
          rng_(piece.seed),
          step_len_(piece.StepSamples()) {
        if (piece.sections.empty()) Fail(piece.name, "no sections");
        // All three buffers span exactly one loop: bars × steps_per_bar × samples per step.
        const auto n = piece.Samples();
        out_.left.assign(n, 0.0f);
        out_.right.assign(n, 0.0f);
        send_.assign(n, 0.0f);
    }

    Stereo Run() {
        int start = 0;
        for (const Section& section : piece_.sections) {
            // start advances in steps by each section's length, so later sections land after
            // earlier ones.
            Place(section, start);
            start += section.bars * piece_.steps_per_bar;
        }
        // Perform must follow every Place because it groups placements across sections; the reverb
        // then reads the complete send bus.
        Perform();
        AddReverb();
        RemoveDc();
        return std::move(out_);
    }

private:
    // Events of every part of a section, in steps from the section's start.
    void Place(const Section& section, int start) {
        const std::string where = piece_.name + " " + section.name;
        const int bar = piece_.steps_per_bar;
        const int steps = section.bars * bar;
        if (section.bars <= 0) Fail(where, "no bars");
        chords_ = ParseChords(section.chords, bar, where + " chords");
        for (Chord& c : chords_) {
            // Chords take the transpose mod 12: a transpose of -14 gives -2, turning root 0 into
            // 10.
            c.root = (c.root + section.transpose % 12 + 12) % 12;
            c.bass = (c.bass + section.transpose % 12 + 12) % 12;
        }
        chord_at_.clear();
        // Expands chords to one index per step: "Am F:8 G:8" at 16 steps per bar gives 16 zeros, 8
        // ones and 8 twos.
        for (std::size_t i = 0; i < chords_.size(); ++i)
            chord_at_.insert(chord_at_.end(), static_cast<std::size_t>(chords_[i].length),
                             static_cast<int>(i));
        if (static_cast<int>(chord_at_.size()) != steps) {
            Fail(where, "chords cover " + std::to_string(chord_at_.size()) +
                            " steps, the section has " + std::to_string(steps));
        }
        for (std::size_t i = 0; i < section.parts.size(); ++i) {
            const Part& part = section.parts[i];
            const std::string at = where + " part " + std::to_string(i + 1);
            // Drums skip Events and Add because their keys carry no pitch or length.
            if (part.kind == PartKind::kBeat) {
                Drums(part, steps, start, at);
                continue;
            }
            std::vector<Event> events = Events(part, steps, at);
            for (Event& e : events) {
                // Only written lines take the section transpose here; pad, stab, arp and bass
                // already follow the transposed chords.
                if (part.kind == PartKind::kLine) e.midi += section.transpose;
                // Linear over the section's relative step: with swell 0.5 to 1 over 64 steps, an
                // event at step 32 scales by 0.75.
                const double swell =
                    part.swell_from + (part.swell_to - part.swell_from) * e.step / steps;
                e.velocity *= swell;
                // Made absolute only after the swell, which needs the relative step.
                e.step += start;
                Add(part, e);
            }
        }
    }

    std::vector<Event> Events(const Part& part, int steps, const std::string& where) {
        switch (part.kind) {
            case PartKind::kLine: {
                int total = 0;
                std::vector<Event> events = ParseLine(part.text, piece_.steps_per_bar, total, where);
                if (total != steps) {
                    Fail(where, "notes last " + std::to_string(total) + " steps, the section has " +
                                    std::to_string(steps));
                }
                for (Event& e : events) {
                    // Lines carry no velocity syntax, so loudness comes from position, plus a
                    // small random delay for human timing.
                    e.velocity = Accent(e.step, piece_.steps_per_bar);
                    e.delay = 0.0015 * rng_.Bipolar();
                }
                return events;
            }
            case PartKind::kPad: {
                std::vector<Event> events;
                // Each chord is held for its whole length as one voicing.
                for (const Chord& c : chords_) {
                    for (int tone : Voicing(c, part.floor))
                        events.push_back(Event{c.start, c.length, tone, 0.8, 0.0});
                }
                return events;
            }
            default:
                // Reached by stab, arp and bass; Place has already sent beats to Drums.
                return Patterned(part, steps, where);
        }
    }

    // Stab, Arp and Bass: one pattern character per step.
    std::vector<Event> Patterned(const Part& part, int steps, const std::string& where) {
        const std::string pattern = Strip(part.text);
        if (pattern.empty()) Fail(where, "empty pattern");
        std::vector<Event> events;
        for (int s = 0; s < steps; ++s) {
            // The pattern restarts only at the section start, so a 16-character pattern plays four
            // times in 64 steps.
            const char c = pattern[s % pattern.size()];
            // Both marks skip a note start here; '.' only matters in the hold loop below.
            if (c == '.' || c == '-') continue;
            const Chord& chord = chords_[chord_at_[s]];
            int length = 1;
            // A note holds through following '.' steps but stops at the section end, any other
            // mark or a chord change, so it never outlasts its chord; "x..." over one chord gives
            // length 4.
            while (s + length < steps && pattern[(s + length) % pattern.size()] == '.' &&
                   chord_at_[s + length] == chord_at_[s]) {
                ++length;
            }
            const double vel = Accent(s, piece_.steps_per_bar);
            if (part.kind == PartKind::kBass) {
                if (std::string_view("RO357L").find(c) == std::string_view::npos)
                    Fail(where, std::string("bad bass degree '") + c + "'");
                events.push_back(Event{s, length, BassNote(chord, c, part.floor), vel, 0.0});
            } else if (part.kind == PartKind::kArp) {
                if (!std::isdigit(static_cast<unsigned char>(c)))
                    Fail(where, std::string("bad arpeggio index '") + c + "'");
                const std::vector<int> tones = Voicing(chord, part.floor);
                const int k = c - '0';
                const int size = static_cast<int>(tones.size());
                // Indices past the voicing climb by octaves: with three tones, index 4 gives
                // tones[1] + 12.
                events.push_back(Event{s, length, tones[k % size] + 12 * (k / size), vel,
                                       0.0015 * rng_.Bipolar()});
            } else {
                if (c != 'x' && c != 'X') Fail(where, std::string("bad stab mark '") + c + "'");
                // Plucked instruments spread the chord upwards by 12 ms per tone, so a triad's top
                // note starts 24 ms late.
                const double strum = IsPlucked(part.inst) ? 0.012 : 0.0;
                const std::vector<int> tones = Voicing(chord, part.floor);
                for (std::size_t k = 0; k < tones.size(); ++k) {
                    // 'X' overrides the position accent with full velocity.
                    events.push_back(Event{s, length, tones[k], c == 'X' ? 1.0 : vel,
                                           strum * static_cast<double>(k)});
                }
            }
        }
        return events;
    }

    long SampleOf(int step, double delay) const {
        // Step start in samples plus the delay rounded to whole samples; long keeps the product of
        // step and step_len_ out of int.
        return static_cast<long>(step) * step_len_ + std::lround(delay * kSampleRate);
    }

    void Add(const Part& part, const Event& e) {
        NoteKey key;
        key.voice = static_cast<int>(part.inst);
        key.midi = e.midi + part.transpose;
        // Written steps × samples per step × gate, so gate 0.5 on a 4-step note holds two steps'
        // worth.
        key.length = static_cast<int>(std::lround(e.length * step_len_ * part.gate));
        // Swell can push velocity above 1, hence the clamp before quantising.
        key.strength = static_cast<int>(std::lround(std::clamp(e.velocity, 0.0, 1.0) * 64.0));
        // Kept in level rather than the key, so this jitter never splits a render.
        const double unevenness = 1.0 + 0.05 * rng_.Bipolar();
        placements_.push_back({key, SampleOf(e.step, e.delay), unevenness, &part});
    }

    void Drums(const Part& part, int steps, int start, const std::string& where) {
        const std::string pattern = Strip(part.text);
        if (pattern.empty()) Fail(where, "empty pattern");
        for (int s = 0; s < steps; ++s) {
            const char c = pattern[s % pattern.size()];
            double vel = 0.0;
            switch (c) {
                case '.':
                    continue;
                case 'x':
                    vel = 0.8;
                    break;
                case 'X':
                    vel = 1.0;
                    break;
                case 'o':
                    vel = 0.45;
                    break;
                default:
                    Fail(where, std::string("bad drum mark '") + c + "'");
            }
            // Jitter and swell go into the level, not the key, so every hit of a take shares one
            // render.
            vel *= 1.0 + 0.04 * rng_.Bipolar();
            vel *= part.swell_from + (part.swell_to - part.swell_from) * s / steps;
            NoteKey key;
            key.drum = true;
            key.voice = static_cast<int>(part.drum);
            key.strength = static_cast<int>(rng_.Next() % kDrumTakes);
            placements_.push_back({key, SampleOf(start + s, 0.0), vel, &part});
        }
    }

    // Each distinct note is synthesized once, from a noise seed of its own, and mixed in
    // wherever it is placed; then it is dropped, so memory holds one note at a time.
    void Perform() {
        // Sorting brings equal keys together; stable_sort keeps each group in placement order, so
        // the order of the float sums does not depend on the sort.
        std::stable_sort(placements_.begin(), placements_.end(),
                         [](const Placement& a, const Placement& b) { return a.key < b.key; });
        for (std::size_t i = 0; i < placements_.size();) {
            const NoteKey& key = placements_[i].key;
            // The seed mixes the piece seed with the key fields in separate bit positions, so a
            // note renders the same wherever it occurs and however many rng_ draws came before.
            Rng rng(piece_.seed * 0x9E3779B97F4A7C15ULL ^
                    (static_cast<std::uint64_t>(key.voice) << 48) ^
                    (static_cast<std::uint64_t>(key.midi) << 40) ^
                    (static_cast<std::uint64_t>(key.length) << 8) ^
                    static_cast<std::uint64_t>(key.strength) ^ (key.drum ? 1ULL << 63 : 0));
            // Drums render at full strength, their loudness coming from level; instruments get
            // their length in seconds and strength as 0..1.
            const Mono note =
                key.drum ? band_.Hit(static_cast<Drum>(key.voice), 1.0, rng)
                         : band_.Play(static_cast<Inst>(key.voice), key.midi,
                                      static_cast<double>(key.length) / kSampleRate,
                                      key.strength / 64.0, rng);
            // This loop advances i for the outer one, which has no increment of its own.
            for (; i < placements_.size() && placements_[i].key == key; ++i) {
                const Placement& p = placements_[i];
                Mix(note, p.at, p.level, *p.part);
            }
        }
        placements_.clear();
    }

    // Adds a note at a sample, wrapping whatever runs past the loop end onto its start.
    void Mix(const Mono& note, long at, double level, const Part& part) {
        const auto n = static_cast<long>(out_.left.size());
        // With n = 1000, at = 1005 starts at 5 and at = -3 at 997.
        long pos = ((at % n) + n) % n;
        // Constant power: pan -1 gives angle 0, all left; pan 0 gives pi/4, where cos and sin are
        // both the square root of one half, which the factor sqrt(2) raises to 1 on each side.
        const double angle = (std::clamp(part.pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
        const double g = part.gain * level;
        const auto gl = static_cast<float>(g * std::sqrt(2.0) * std::cos(angle));
        const auto gr = static_cast<float>(g * std::sqrt(2.0) * std::sin(angle));
        // The send is mono and unpanned; the reverb makes its own stereo.
        const auto gs = static_cast<float>(g * part.send);
        for (float s : note) {
            out_.left[pos] += gl * s;
            out_.right[pos] += gr * s;
            send_[pos] += gs * s;
            // Tails longer than the room left before the loop end continue from sample 0.
            if (++pos == n) pos = 0;
        }
    }

    void AddReverb() {
        // The comb bank's raw output is quiet; this brings a send of 1 to about the dry level.
        constexpr double kReturn = 3.0;
        Reverb reverb(piece_.room, piece_.damp);
        Mono wet_l, wet_r;
        reverb.Process(send_, wet_l, wet_r, true);
        // A wet of 0.5 gives a return gain of 1.5, added to both sides.
        const auto g = static_cast<float>(kReturn * piece_.wet);
        for (std::size_t i = 0; i < out_.left.size(); ++i) {
            out_.left[i] += g * wet_l[i];
            out_.right[i] += g * wet_r[i];
        }
    }

    // A 20 Hz high-pass run twice around the loop so its state at the end matches the start.
    void RemoveDc() {
        // The first pass only warms the low-pass with the whole loop; the second subtracts the
        // low-passed signal from each sample, a high-pass whose state has already seen the loop's
        // end.
        for (Mono* ch : {&out_.left, &out_.right}) {
            OnePole lp;
            lp.Set(20.0);
            for (float s : *ch) lp.Low(s);
            for (float& s : *ch) s = static_cast<float>(s - lp.Low(s));
        }
    }

    const Piece& piece_;
    const Orchestra& band_;
    // Timing, level and drum-take jitter share this one stream, so reordering sections or parts
    // changes every later draw.
    Rng rng_;
    // Whole samples per step, so the loop length is an exact multiple of it.
    int step_len_;
    std::vector<Chord> chords_;   // of the section being placed
    std::vector<int> chord_at_;   // chord index of each step of that section
    // Collected across all sections and only rendered in Perform.
    std::vector<Placement> placements_;
    Stereo out_;
    // Mono reverb bus filled by Mix alongside out_.
    Mono send_;
};

}  // namespace

Part Line(Inst inst, std::string notes) {
    Part p;
    p.kind = PartKind::kLine;
    p.inst = inst;
    p.text = std::move(notes);
    return p;
}

Part Pad(Inst inst, int floor) {
    Part p;
    p.kind = PartKind::kPad;
    p.inst = inst;
    p.floor = floor;
    return p;
}

Part Stab(Inst inst, int floor, std::string pattern) {
    // Built from Pad so instrument and floor are set in one place; Arp and Bass reuse Stab and
    // change only the kind.
    Part p = Pad(inst, floor);
    p.kind = PartKind::kStab;
    p.text = std::move(pattern);
    return p;
}

Part Arp(Inst inst, int floor, std::string pattern) {
    Part p = Stab(inst, floor, std::move(pattern));
    p.kind = PartKind::kArp;
    return p;
}

Part Bass(Inst inst, int floor, std::string pattern) {
    Part p = Stab(inst, floor, std::move(pattern));
    p.kind = PartKind::kBass;
    return p;
}

Part Beat(Drum drum, std::string pattern) {
    Part p;
    p.kind = PartKind::kBeat;
    p.drum = drum;
    p.text = std::move(pattern);
    return p;
}

int Piece::Bars() const {
    int bars = 0;
    for (const Section& s : sections) bars += s.bars;
    return bars;
}

// bpm counts quarter notes, each four steps: at 120 bpm a step is 60 / 480 = 0.125 s, rounded to
// whole samples.
int Piece::StepSamples() const {
    return static_cast<int>(std::lround(kSampleRate * 60.0 / (bpm * 4.0)));
}

std::size_t Piece::Samples() const {
    // Multiplied in size_t so the loop length cannot overflow int.
    return static_cast<std::size_t>(Bars()) * static_cast<std::size_t>(steps_per_bar) *
           static_cast<std::size_t>(StepSamples());
}

Stereo Arrange(const Piece& piece, const Orchestra& band) { return Arranger(piece, band).Run(); }

void Master(Stereo& audio, double target_rms) {
    const double loudness = WeightedRms(audio.left, audio.right);
    // Silence or empty audio is left as it is, which also avoids dividing by zero.
    if (loudness <= 0.0) return;
    const double gain = target_rms / loudness;
    // Above the knee, peaks are bent smoothly towards the ceiling instead of clipping.
    constexpr double kKnee = 0.7;
    constexpr double kCeiling = 0.97;
    for (Mono* ch : {&audio.left, &audio.right}) {
        for (float& s : *ch) {
            const double x = s * gain;
            const double mag = std::fabs(x);
            // Magnitudes up to 0.7 pass unchanged; above that, tanh bends them towards 0.97 with
            // slope 1 at the knee, so there is no corner: 1.0 becomes about 0.7 + 0.27 ×
            // tanh(1.11), roughly 0.917.
            const double y =
                mag <= kKnee
                    ? mag
                    : kKnee + (kCeiling - kKnee) * std::tanh((mag - kKnee) / (kCeiling - kKnee));
            s = static_cast<float>(std::copysign(y, x));
        }
    }
}

// Each copy is followed by a space so copies stay separate tokens: "a4:4 |" twice gives "a4:4 |
// a4:4 | ".
std::string Repeat(const std::string& fragment, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += fragment + " ";
    return out;
}

}  // namespace soundgen
