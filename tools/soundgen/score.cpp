#include "score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

namespace soundgen {
namespace {

struct Event {
    int step = 0;
    int length = 1;
    int midi = 60;
    double velocity = 0.8;
    double delay = 0.0;  // seconds after the step (strums, human timing)
};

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
    if (length <= 0) Fail(where, "zero length");
    return tok.substr(0, colon);
}

// A bar line must fall on a bar boundary, which pins a miscounted bar down to its place.
std::vector<Event> ParseLine(const std::string& text, int bar, int& total,
                             const std::string& where) {
    std::vector<Event> out;
    int step = 0;
    int length = 4;
    for (const std::string& tok : Tokens(text)) {
        if (tok == "|") {
            if (step % bar != 0) {
                Fail(where, "bar line at step " + std::to_string(step) + " is " +
                                std::to_string(step % bar) + " steps into bar " +
                                std::to_string(step / bar + 1));
            }
            continue;
        }
        std::string_view body = SplitLength(tok, length, where);
        if (body != "r") {
            const int pc = TakePitchClass(body, where);
            const int octave = TakeNumber(body, where);
            out.push_back(Event{step, length, 12 * (octave + 1) + pc, 0.8, 0.0});
        }
        step += length;
    }
    total = step;
    return out;
}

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
        int length = bar;  // a chord without a length fills one bar
        std::string_view body = SplitLength(tok, length, where);
        Chord chord;
        chord.start = step;
        chord.length = length;
        chord.root = (TakePitchClass(body, where) + 12) % 12;
        chord.bass = chord.root;
        const auto slash = body.find('/');
        if (slash != std::string_view::npos) {
            std::string_view bass = body.substr(slash + 1);
            chord.bass = (TakePitchClass(bass, where) + 12) % 12;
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

int Place(int pc, int floor) { return floor + ((pc - floor) % 12 + 12) % 12; }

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
        default:
            return root;
    }
}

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

bool IsPlucked(Inst inst) {
    return inst == Inst::kGuitar || inst == Inst::kHarp || inst == Inst::kPizz ||
           inst == Inst::kEPiano;
}

class Arranger {
public:
    Arranger(const Piece& piece, const Orchestra& band)
        : piece_(piece),
          band_(band),
          rng_(piece.seed),
          step_len_(static_cast<int>(std::lround(kSampleRate * 60.0 / (piece.bpm * 4.0)))),
          total_steps_(piece.bars * piece.steps_per_bar) {
        chords_ = ParseChords(piece.chords, piece.steps_per_bar, piece.name + " chords");
        int covered = 0;
        for (std::size_t i = 0; i < chords_.size(); ++i) {
            for (int s = 0; s < chords_[i].length; ++s) chord_at_.push_back(static_cast<int>(i));
            covered += chords_[i].length;
        }
        if (covered != total_steps_) {
            Fail(piece.name, "chords cover " + std::to_string(covered) + " steps, the loop has " +
                                 std::to_string(total_steps_));
        }
        const auto n = static_cast<std::size_t>(total_steps_) * step_len_;
        out_.left.assign(n, 0.0f);
        out_.right.assign(n, 0.0f);
        send_.assign(n, 0.0f);
    }

    Stereo Run() {
        for (std::size_t i = 0; i < piece_.parts.size(); ++i) {
            const Part& part = piece_.parts[i];
            const std::string where = piece_.name + " part " + std::to_string(i + 1);
            if (part.kind == PartKind::kBeat) {
                Drums(part, where);
            } else {
                for (const Event& e : Events(part, where)) PlayEvent(part, e);
            }
        }
        AddReverb();
        RemoveDc();
        return std::move(out_);
    }

private:
    std::vector<Event> Events(const Part& part, const std::string& where) {
        switch (part.kind) {
            case PartKind::kLine: {
                int total = 0;
                std::vector<Event> events =
                    ParseLine(part.text, piece_.steps_per_bar, total, where);
                if (total != total_steps_) {
                    Fail(where, "notes last " + std::to_string(total) + " steps, the loop has " +
                                    std::to_string(total_steps_));
                }
                for (Event& e : events) {
                    e.velocity = Accent(e.step, piece_.steps_per_bar);
                    e.delay = 0.0015 * rng_.Bipolar();
                }
                return events;
            }
            case PartKind::kPad: {
                std::vector<Event> events;
                for (const Chord& c : chords_) {
                    for (int tone : Voicing(c, part.floor))
                        events.push_back(Event{c.start, c.length, tone, 0.8, 0.0});
                }
                return events;
            }
            default:
                return Patterned(part, where);
        }
    }

    // Stab, Arp and Bass: one pattern character per step.
    std::vector<Event> Patterned(const Part& part, const std::string& where) {
        const std::string pattern = Strip(part.text);
        if (pattern.empty()) Fail(where, "empty pattern");
        std::vector<Event> events;
        for (int s = 0; s < total_steps_; ++s) {
            const char c = pattern[s % pattern.size()];
            if (c == '.' || c == '-') continue;
            const Chord& chord = chords_[chord_at_[s]];
            int length = 1;
            while (s + length < total_steps_ && pattern[(s + length) % pattern.size()] == '.' &&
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
                events.push_back(Event{s, length, tones[k % size] + 12 * (k / size), vel,
                                       0.0015 * rng_.Bipolar()});
            } else {
                if (c != 'x' && c != 'X') Fail(where, std::string("bad stab mark '") + c + "'");
                const double strum = IsPlucked(part.inst) ? 0.012 : 0.0;
                const std::vector<int> tones = Voicing(chord, part.floor);
                for (std::size_t k = 0; k < tones.size(); ++k) {
                    events.push_back(Event{s, length, tones[k], c == 'X' ? 1.0 : vel,
                                           strum * static_cast<double>(k)});
                }
            }
        }
        return events;
    }

    void PlayEvent(const Part& part, const Event& e) {
        const double gate = e.length * step_len_ * part.gate / kSampleRate;
        const double vel = std::clamp(e.velocity * (1.0 + 0.05 * rng_.Bipolar()), 0.0, 1.0);
        const Mono note = band_.Play(part.inst, e.midi + part.transpose, gate, vel, rng_);
        Mix(note, e.step, e.delay, part);
    }

    void Drums(const Part& part, const std::string& where) {
        const std::string pattern = Strip(part.text);
        if (pattern.empty()) Fail(where, "empty pattern");
        for (int s = 0; s < total_steps_; ++s) {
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
            vel *= 1.0 + 0.04 * rng_.Bipolar();
            Mix(band_.Hit(part.drum, vel, rng_), s, 0.0, part);
        }
    }

    // Adds a note at a step, wrapping whatever runs past the loop end onto its start.
    void Mix(const Mono& note, int step, double delay, const Part& part) {
        const auto n = static_cast<long>(out_.left.size());
        long pos = static_cast<long>(step) * step_len_ + std::lround(delay * kSampleRate);
        pos = ((pos % n) + n) % n;
        const double angle = (std::clamp(part.pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
        const auto gl = static_cast<float>(part.gain * std::sqrt(2.0) * std::cos(angle));
        const auto gr = static_cast<float>(part.gain * std::sqrt(2.0) * std::sin(angle));
        const auto gs = static_cast<float>(part.gain * part.send);
        for (float s : note) {
            out_.left[pos] += gl * s;
            out_.right[pos] += gr * s;
            send_[pos] += gs * s;
            if (++pos == n) pos = 0;
        }
    }

    void AddReverb() {
        // The comb bank's raw output is quiet; this brings a send of 1 to about the dry level.
        constexpr double kReturn = 3.0;
        Reverb reverb(piece_.room, piece_.damp);
        Mono wet_l, wet_r;
        reverb.Process(send_, wet_l, wet_r, true);
        const auto g = static_cast<float>(kReturn * piece_.wet);
        for (std::size_t i = 0; i < out_.left.size(); ++i) {
            out_.left[i] += g * wet_l[i];
            out_.right[i] += g * wet_r[i];
        }
    }

    // A 20 Hz high-pass run twice around the loop so its state at the end matches the start.
    void RemoveDc() {
        for (Mono* ch : {&out_.left, &out_.right}) {
            OnePole lp;
            lp.Set(20.0);
            for (float s : *ch) lp.Low(s);
            for (float& s : *ch) s = static_cast<float>(s - lp.Low(s));
        }
    }

    const Piece& piece_;
    const Orchestra& band_;
    Rng rng_;
    int step_len_;
    int total_steps_;
    std::vector<Chord> chords_;
    std::vector<int> chord_at_;
    Stereo out_;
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

Stereo Arrange(const Piece& piece, const Orchestra& band) { return Arranger(piece, band).Run(); }

void Master(Stereo& audio, double target_rms) {
    const double loudness = WeightedRms(audio.left, audio.right);
    if (loudness <= 0.0) return;
    const double gain = target_rms / loudness;
    // Above the knee, peaks are bent smoothly towards the ceiling instead of clipping.
    constexpr double kKnee = 0.7;
    constexpr double kCeiling = 0.97;
    for (Mono* ch : {&audio.left, &audio.right}) {
        for (float& s : *ch) {
            const double x = s * gain;
            const double mag = std::fabs(x);
            const double y =
                mag <= kKnee
                    ? mag
                    : kKnee + (kCeiling - kKnee) * std::tanh((mag - kKnee) / (kCeiling - kKnee));
            s = static_cast<float>(std::copysign(y, x));
        }
    }
}

std::string Repeat(const std::string& fragment, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += fragment + " ";
    return out;
}

}  // namespace soundgen
