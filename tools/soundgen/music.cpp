#include "music.h"

#include <string>

namespace soundgen {
namespace {

// Four bars of timpani: three of `bar`, then roots rolling into the next phrase.
std::string TimpaniPhrase(const std::string& bar) { return bar + bar + bar + "R.......R.R.RRRR"; }

// One accented hit at the start of every `bars` bars, for crashes.
std::string OncePer(int bars, int steps_per_bar) {
    return "X" + std::string(static_cast<std::size_t>(bars * steps_per_bar - 1), '.');
}

// Title: a brass fanfare over strings, rolling harp and timpani. Heroic C major.
Piece Title() {
    Piece p;
    p.name = "title";
    p.bpm = 96;
    p.bars = 12;
    p.chords = "C G Am F | C F:8 G:8 C G | F G Em:8 Am:8 F:8 G:8";
    const std::string melody =
        "g4:3 g4:1 c5:8 e5:4 | d5:6 c5:2 b4:4 g4:4 | a4:6 b4:2 c5:4 e5:4 | f5:8 c5:4 a4:4 |"
        "g4:3 g4:1 c5:8 e5:4 | f5:4 a5:4 g5:4 f5:4 | e5:6 d5:2 c5:4 e5:4 | d5:12 b4:2 d5:2 |"
        "c6:8 a5:4 f5:4 | b5:6 a5:2 g5:4 d5:4 | e5:4 g5:4 a5:4 c6:4 | a5:4 f5:4 g5:8 |";
    p.parts = {
        Line(Inst::kTrumpet, melody).Gain(0.5).Send(0.3),
        Line(Inst::kHorn, melody).Transpose(-12).Gain(0.28).Pan(-0.3).Send(0.35),
        Pad(Inst::kStrings, 55).Gain(0.24).Pan(0.25).Send(0.45),
        Arp(Inst::kHarp, 60, "0123").Gain(0.14).Pan(0.4).Send(0.4),
        Bass(Inst::kRoundBass, 36, "R.......R...5...").Gain(0.45),
        Bass(Inst::kTimpani, 36, TimpaniPhrase("R..............."))
            .Gain(0.35).Pan(-0.15).Send(0.3),
        Beat(Drum::kSnare, "x..o............|x..o............|x..o............|x..o....xoxoxxxx")
            .Gain(0.14).Pan(0.2).Send(0.3),
        Beat(Drum::kCrash, OncePer(4, 16)).Gain(0.18).Pan(0.3).Send(0.3),
    };
    p.room = 0.8;
    p.damp = 0.4;
    p.wet = 0.9;
    p.seed = 101;
    return p;
}

// World map: flute over a fingerpicked guitar, easy-going F major.
Piece World() {
    Piece p;
    p.name = "world";
    p.bpm = 112;
    p.bars = 16;
    p.chords = "F C Dm Bb | F C Bb C | Dm Bb F C | Gm Bb C7 C";
    p.parts = {
        Line(Inst::kFlute,
             "a4:4 c5:4 f5:6 e5:2 | e5:4 c5:4 g4:8 | a4:4 d5:4 f5:6 e5:2 | d5:8 bb4:4 c5:4 |"
             "a4:4 c5:4 f5:4 a5:4 | g5:6 f5:2 e5:4 c5:4 | d5:4 f5:4 bb5:4 a5:2 g5:2 | g5:12 r:4 |"
             "f5:6 e5:2 d5:4 a4:4 | bb4:4 d5:4 f5:8 | a5:6 g5:2 f5:4 c5:4 | g5:4 e5:4 c5:8 |"
             "bb4:4 d5:4 g5:6 f5:2 | f5:4 d5:4 bb4:8 | c5:4 e5:4 g5:4 bb5:4 | g5:8 e5:4 c5:4 |")
            .Gain(0.45).Send(0.35),
        Arp(Inst::kGuitar, 53, "0.1.2.1.3.1.2.1.").Gain(0.22).Pan(-0.3).Send(0.25),
        Pad(Inst::kStrings, 57).Gain(0.13).Pan(0.3).Send(0.5),
        Bass(Inst::kRoundBass, 33, "R.....R...5...O.").Gain(0.5),
        Beat(Drum::kSoftKick, "x.......x.x.....").Gain(0.35),
        Beat(Drum::kShaker, "o.x.o.x.o.x.o.x.").Gain(0.12).Pan(0.4).Send(0.2),
        Beat(Drum::kRim, "....x.......x...").Gain(0.12).Pan(-0.2).Send(0.2),
    };
    p.room = 0.6;
    p.damp = 0.5;
    p.wet = 0.8;
    p.seed = 202;
    return p;
}

// Standard battle: pulse lead over driving octave bass and brass stabs, D minor.
Piece Enemy() {
    Piece p;
    p.name = "enemy";
    p.bpm = 150;
    p.bars = 16;
    p.chords = "Dm Dm Bb C | Dm Dm Bb A | Gm Bb F C | Gm Bb A A";
    const std::string melody =
        "d5:2 r:1 d5:1 f5:2 a5:2 g5:2 f5:2 e5:2 f5:2 | d5:6 a4:2 d5:4 e5:4 |"
        "f5:2 r:1 f5:1 f5:2 g5:2 f5:2 d5:2 bb4:4 | c5:4 e5:4 g5:4 e5:4 |"
        "a5:6 g5:2 f5:4 a5:4 | d6:8 c6:2 a5:2 f5:4 | bb5:6 a5:2 g5:4 f5:4 | e5:8 c#5:4 a4:4 |"
        "g4:2 bb4:2 d5:2 g5:2 f5:4 d5:4 | f5:2 d5:2 bb4:2 d5:2 f5:8 | a5:6 g5:2 f5:4 c5:4 |"
        "e5:6 f5:2 g5:8 | bb5:4 a5:4 g5:4 d5:4 | f5:4 g5:4 a5:4 bb5:4 | a5:8 g5:4 e5:4 |"
        "c#5:4 e5:4 a5:4 r:4 |";
    p.parts = {
        Line(Inst::kSquareLead, melody).Gain(0.4).Gate(0.9).Send(0.2),
        Line(Inst::kSawLead, melody).Transpose(-12).Gain(0.16).Gate(0.9).Pan(0.25).Send(0.2),
        Stab(Inst::kTrumpet, 53, "X.....x.....x.x.").Gain(0.18).Gate(0.5).Pan(-0.3).Send(0.3),
        Pad(Inst::kStrings, 50).Gain(0.12).Pan(0.3).Send(0.4),
        Bass(Inst::kSynthBass, 31, "R.R.O.R.R.R.O.R.").Gain(0.45).Gate(0.8),
        Beat(Drum::kKick, "x.....x.x.......|x.....x.x.....x.").Gain(0.55),
        Beat(Drum::kSnare, "....x.......x...|....x.......x...|....x.......x...|....x.......x.xx")
            .Gain(0.35).Send(0.2),
        Beat(Drum::kClosedHat, "X.x.X.x.X.x.X.x.").Gain(0.14).Pan(0.3),
        Beat(Drum::kCrash, OncePer(8, 16)).Gain(0.25).Pan(-0.3).Send(0.2),
    };
    p.room = 0.45;
    p.damp = 0.5;
    p.wet = 0.6;
    p.seed = 303;
    return p;
}

// Second battle theme: syncopated saw lead, sixteenth arpeggios, four-on-the-floor. E minor.
Piece Battle() {
    Piece p;
    p.name = "battle";
    p.bpm = 168;
    p.bars = 16;
    p.chords = "Em C D Em | Em C D B | Am C D G | Am C B B";
    p.parts = {
        Line(Inst::kSawLead,
             "e5:3 g5:3 b5:2 a5:2 g5:2 f#5:2 g5:2 | e5:3 g5:3 c6:2 b5:4 g5:4 |"
             "f#5:3 a5:3 d6:2 c6:2 b5:2 a5:4 | b5:10 r:2 b4:2 d5:2 |"
             "e5:3 g5:3 b5:2 e6:4 d6:4 | c6:3 b5:3 g5:2 e5:4 g5:4 |"
             "a5:3 f#5:3 d5:2 f#5:4 a5:4 | f#5:8 d#5:4 b4:4 |"
             "a5:2 a5:2 c6:2 a5:2 e5:4 a5:4 | g5:2 g5:2 c6:2 g5:2 e5:4 g5:4 |"
             "f#5:2 f#5:2 a5:2 d6:2 c6:4 a5:4 | b5:8 d6:4 b5:4 |"
             "c6:4 b5:2 a5:2 e5:4 a5:4 | g5:4 e5:2 g5:2 c6:4 e6:4 |"
             "d#6:6 c6:2 b5:4 a5:4 | f#5:4 a5:4 b5:4 d#5:4 |")
            .Gain(0.38).Gate(0.92).Send(0.22),
        Arp(Inst::kSynthPluck, 64, "0123").Gain(0.13).Gate(0.6).Pan(0.35).Send(0.3),
        Pad(Inst::kStrings, 52).Gain(0.12).Pan(-0.3).Send(0.4),
        Bass(Inst::kSynthBass, 31, "R.O.R.O.R.O.R.O.").Gain(0.45).Gate(0.7),
        Beat(Drum::kKick, "x...x...x...x...").Gain(0.5),
        Beat(Drum::kSnare, "....x.......x...|....x.......x...|....x.......x...|....x.......x.xx")
            .Gain(0.35).Send(0.2),
        Beat(Drum::kClosedHat, "xo.oxo.oxo.oxo.o").Gain(0.14).Pan(0.25),
        Beat(Drum::kOpenHat, "..x...x...x...x.").Gain(0.07).Pan(-0.2),
        Beat(Drum::kCrash, OncePer(4, 16)).Gain(0.22).Pan(0.3).Send(0.2),
    };
    p.room = 0.45;
    p.damp = 0.5;
    p.wet = 0.6;
    p.seed = 404;
    return p;
}

// Boss: four bars of low brass riff, then a driven lead over choir and organ. C minor,
// fastest of the set.
Piece Boss() {
    Piece p;
    p.name = "boss";
    p.bpm = 180;
    p.bars = 20;
    p.chords = "Cm Cm Ab G | Cm Cm Ab G | Cm Db Bb G | Fm Cm Ab G | Fm Ab G G";
    p.parts = {
        Line(Inst::kTrumpet,
             "c4:2 c4:1 c4:1 r:2 c4:2 eb4:2 r:2 d4:2 b3:2 |"
             "c4:2 c4:1 c4:1 r:2 c4:2 eb4:2 r:2 d4:2 b3:2 |"
             "ab3:2 ab3:1 ab3:1 r:2 ab3:2 c4:2 r:2 bb3:2 g3:2 |"
             "g3:2 g3:1 g3:1 r:2 g3:2 b3:2 r:2 d4:2 f4:2 |"
             "r:256 |")
            .Gain(0.45).Gate(0.85).Send(0.25),
        Line(Inst::kSawLead,
             "r:64 |"
             "c5:6 d5:2 eb5:4 g5:4 | c6:6 bb5:2 g5:8 | ab5:6 g5:2 f5:4 eb5:4 |"
             "d5:6 eb5:2 f5:4 b4:4 | c5:6 d5:2 eb5:4 g5:4 | ab5:6 f5:2 db6:8 |"
             "d6:4 c6:2 bb5:2 f5:8 | g5:6 ab5:2 b5:8 | ab5:4 g5:2 f5:2 c6:8 |"
             "eb6:4 d6:2 c6:2 g5:8 | ab5:4 bb5:2 c6:2 eb6:8 | d6:8 b5:4 g5:4 |"
             "f5:2 ab5:2 c6:2 f6:2 eb6:4 c6:4 | eb6:2 c6:2 ab5:2 c6:2 eb6:8 |"
             "d6:4 b5:4 g5:4 f5:4 | eb5:4 d5:4 b4:4 g4:4 |")
            .Gain(0.4).Gate(0.92).Send(0.25),
        Pad(Inst::kChoir, 55).Gain(0.18).Pan(-0.25).Send(0.45),
        Pad(Inst::kOrgan, 48).Gain(0.12).Pan(0.25).Send(0.35),
        Bass(Inst::kSynthBass, 31, "R.RRR.RRR.RRR.RR").Gain(0.45).Gate(0.7),
        Bass(Inst::kTimpani, 36, TimpaniPhrase("R.......R......."))
            .Gain(0.3).Send(0.3),
        Beat(Drum::kKick, "x...x...x...x..x").Gain(0.5),
        Beat(Drum::kSnare, "....x.......x...|....x.......x...|....x.......x...|....x...x.x.xxxx")
            .Gain(0.35).Send(0.2),
        Beat(Drum::kClosedHat, "x.x.x.x.x.x.x.x.").Gain(0.12).Pan(0.3),
        Beat(Drum::kCrash, OncePer(4, 16)).Gain(0.24).Pan(-0.3).Send(0.25),
    };
    p.room = 0.55;
    p.damp = 0.45;
    p.wet = 0.7;
    p.seed = 505;
    return p;
}

// Village: a clarinet waltz over strummed guitar, G major in 3/4.
Piece Calm() {
    Piece p;
    p.name = "calm";
    p.bpm = 108;
    p.steps_per_bar = 12;
    p.bars = 16;
    p.chords = "G C G D | Em C Am D | G Bm C G | C D G D";
    p.parts = {
        Line(Inst::kReed,
             "b4:6 c5:2 d5:4 | e5:6 d5:2 c5:4 | b4:6 a4:2 g4:4 | a4:8 d5:4 |"
             "g5:6 f#5:2 e5:4 | g5:4 e5:4 c5:4 | c5:6 b4:2 a4:4 | a4:8 r:4 |"
             "b4:6 c5:2 d5:4 | f#5:6 e5:2 d5:4 | e5:6 g5:2 e5:4 | d5:8 b4:4 |"
             "c5:6 d5:2 e5:4 | f#5:6 e5:2 d5:4 | g5:8 b4:4 | a4:8 r:4 |")
            .Gain(0.42).Send(0.35),
        Stab(Inst::kGuitar, 55, "....x...x...").Gain(0.22).Gate(0.7).Pan(0.25).Send(0.3),
        Bass(Inst::kRoundBass, 36, "R...........5...........").Gain(0.45),
        Pad(Inst::kStrings, 55).Gain(0.1).Pan(-0.3).Send(0.5),
        Arp(Inst::kBell, 72, "0...........|....2.......").Gain(0.08).Pan(-0.4).Send(0.5),
        Beat(Drum::kShaker, "x...o...o...").Gain(0.08).Pan(0.4).Send(0.2),
    };
    p.room = 0.6;
    p.damp = 0.5;
    p.wet = 0.8;
    p.seed = 606;
    return p;
}

// Suspense: a dark drone, a plucked semitone ostinato, a heartbeat and a sparse bell.
// E phrygian colour.
Piece Tense() {
    Piece p;
    p.name = "tense";
    p.bpm = 90;
    p.bars = 12;
    p.chords = "Em Em F Em | Am Am Bb B | Em F Em B7";
    p.parts = {
        Line(Inst::kBell,
             "r:8 b5:4 c6:4 | b5:8 r:8 | r:4 a5:4 c6:4 b5:4 | e5:12 r:4 |"
             "r:8 e5:4 f5:4 | e5:8 r:8 | r:4 d5:4 f5:4 e5:4 | d#5:12 r:4 |"
             "r:8 b5:4 c6:4 | b5:4 a5:4 f5:8 | g5:4 f#5:4 e5:8 | d#5:8 f#5:4 a5:4 |")
            .Gain(0.32).Pan(0.2).Send(0.5),
        Line(Inst::kPizz, Repeat("e3:2 e3:2 f3:2 e3:2 b2:2 e3:2 f3:2 e3:2 |", 12))
            .Gain(0.3).Pan(-0.25).Send(0.3),
        Pad(Inst::kDrone, 40).Gain(0.35).Send(0.5),
        Bass(Inst::kRoundBass, 33, "R...............").Gain(0.25),
        Beat(Drum::kSoftKick, "x..o............").Gain(0.5),
        Beat(Drum::kClosedHat, "..x...x...x...x.").Gain(0.07).Pan(0.4).Send(0.3),
    };
    p.room = 0.8;
    p.damp = 0.3;
    p.wet = 1.0;
    p.seed = 707;
    return p;
}

// Sorrow: solo violin over a pedalled electric piano, slow D minor.
Piece Sad() {
    Piece p;
    p.name = "sad";
    p.bpm = 66;
    p.bars = 8;
    p.chords = "Dm Bb Gm A | Dm Gm Bb:8 C:8 A";
    p.parts = {
        Line(Inst::kViolin,
             "d5:4 f5:4 a5:6 g5:2 | f5:6 e5:2 d5:8 | bb4:4 d5:4 g5:6 f5:2 | e5:8 c#5:4 a4:4 |"
             "d5:4 f5:4 a5:6 bb5:2 | bb5:6 a5:2 g5:8 | f5:6 e5:2 g5:4 e5:4 | e5:8 d5:4 c#5:4 |")
            .Gain(0.45).Send(0.45),
        Arp(Inst::kEPiano, 50, "0.1.2.3.4.3.2.1.").Gain(0.3).Gate(2.0).Pan(-0.2).Send(0.35),
        Pad(Inst::kStrings, 50).Gain(0.12).Pan(0.25).Send(0.5),
        Bass(Inst::kRoundBass, 33, "R.......R.......").Gain(0.4),
    };
    p.room = 0.85;
    p.damp = 0.35;
    p.wet = 1.1;
    p.seed = 808;
    return p;
}

// Ending: a warm horn melody climbing over piano and strings, D major.
Piece Hope() {
    Piece p;
    p.name = "hope";
    p.bpm = 120;
    p.bars = 16;
    p.chords = "D A/C# Bm G | D A G A | Em G D Bm | G A D A";
    const std::string melody =
        "a4:4 d5:4 f#5:6 a5:2 | g5:4 f#5:4 e5:8 | d5:4 f#5:4 b5:6 a5:2 | g5:6 f#5:2 d5:8 |"
        "a4:4 d5:4 f#5:4 a5:4 | c#6:6 b5:2 a5:8 | b5:6 a5:2 g5:4 b5:4 | a5:12 r:4 |"
        "g5:6 f#5:2 e5:4 b4:4 | d5:4 g5:4 b5:8 | a5:6 g5:2 f#5:4 d5:4 | f#5:6 e5:2 d5:4 b4:4 |"
        "g5:4 b5:4 d6:6 c#6:2 | c#6:6 d6:2 e6:8 | d6:8 a5:4 f#5:4 | e5:6 f#5:2 e5:4 c#5:4 |";
    p.parts = {
        Line(Inst::kHorn, melody).Gain(0.42).Send(0.35),
        Line(Inst::kFlute, melody).Transpose(12).Gain(0.1).Pan(0.3).Send(0.4),
        Arp(Inst::kEPiano, 62, "0.2.1.2.0.2.1.2.").Gain(0.18).Pan(-0.3).Send(0.35),
        Pad(Inst::kStrings, 55).Gain(0.13).Pan(0.2).Send(0.5),
        Bass(Inst::kRoundBass, 33, "R.......R...5...").Gain(0.48),
        Beat(Drum::kSoftKick, "x.......x.x.....").Gain(0.4),
        Beat(Drum::kSnare, "....x.......x...").Gain(0.18).Send(0.3),
        Beat(Drum::kClosedHat, "x.x.x.x.x.x.x.x.").Gain(0.08).Pan(0.3),
        Beat(Drum::kCrash, OncePer(8, 16)).Gain(0.15).Pan(-0.3).Send(0.3),
    };
    p.room = 0.7;
    p.damp = 0.45;
    p.wet = 0.9;
    p.seed = 909;
    return p;
}

}  // namespace

std::vector<Piece> MusicPieces() {
    std::vector<Piece> pieces = {Title(), World(), Enemy(), Battle(), Boss(),
                                 Calm(),  Tense(), Sad(),   Hope()};
    // The game registers the title at full base volume while bgm.csv gives the other
    // pieces 230; the title is rendered that much quieter so all of them meet.
    pieces.front().level = 230.0 / 255.0;
    return pieces;
}

}  // namespace soundgen
