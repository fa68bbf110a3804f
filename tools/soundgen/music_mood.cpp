// The pieces of a mood rather than a place: suspense and sorrow.
#include "music_parts.h"

namespace soundgen {

// Suspense, E phrygian at 90: the bell over a plucked semitone and a drone; a low
// clarinet over trembling strings and a timpani heartbeat; the bell's phrase a semitone
// higher; and slow horns over driven strings, back to E. 36 bars, 96 seconds.
Piece Tense() {
    Piece p;
    p.name = "tense";
    // With 16 steps to a bar and four steps to a beat, a bar is four beats, so at 90 beats a
    // minute one bar lasts 240 / 90, about 2.67 seconds.
    p.bpm = 90;
    // Eight bars whose note lengths each add to the 16 steps, as r:8 + b5:4 + c6:4 does. Bars five
    // to eight repeat the first figure a fifth lower, but they land on d#5 where that shift would
    // give a4.
    const std::string opening =
        "r:8 b5:4 c6:4 | b5:8 r:8 | r:4 a5:4 c6:4 b5:4 | e5:12 r:4 |"
        "r:8 e5:4 f5:4 | e5:8 r:8 | r:4 d5:4 f5:4 e5:4 | d#5:12 r:4 |";
    // Four more bars, so opening + closing fills the bell section's 12 bars, while the higher
    // section takes the opening alone for its 8.
    const std::string closing =
        "r:8 b5:4 c6:4 | b5:4 a5:4 f5:8 | g5:4 f#5:4 e5:8 | d#5:8 f#5:4 a5:4 |";
    // One bar of eight 2-step notes. Each Repeat count below equals its section's bar count: 12
    // for the bell and 8 for the higher section.
    const std::string ostinato = "e3:2 e3:2 f3:2 e3:2 b2:2 e3:2 f3:2 e3:2 |";

    // Twelve chord names for twelve bars, one each, with the | marks grouping them in fours.
    Section bell{"bell", 12, "Em Em F Em | Am Am Bb B | Em F Em B7", {}};
    bell.parts = {
        Line(Inst::kBell, opening + closing).Gain(0.32).Pan(0.2).Send(0.5),
        Line(Inst::kPizz, Repeat(ostinato, 12)).Gain(0.3).Pan(-0.25).Send(0.3),
        Pad(Inst::kDrone, 40).Gain(0.35).Send(0.5),
        Bass(Inst::kRoundBass, 33, "R...............").Gain(0.25),
        Beat(Drum::kSoftKick, "x..o............").Gain(0.5),
        Beat(Drum::kClosedHat, "..x...x...x...x.").Gain(0.07).Pan(0.4).Send(0.3),
    };

    Section clarinet{"clarinet", 8, "Am | F | Dm | E | Am | F | Bb | B7", {}};
    // The timpani strikes steps 0 and 3 of each 16-step bar, the same places as the kick's x and
    // o. Unlike the bell section, this one has no hi-hat.
    clarinet.parts = {
        Line(Inst::kReed, "a3:8 c4:4 e4:4 | f4:12 e4:4 | d4:8 f4:4 a4:4 | g#4:12 r:4 |"
                          "c5:8 b4:4 a4:4 | a4:8 f4:8 | bb4:8 d5:8 | d#5:8 a4:8 |")
            .Gain(0.4).Pan(-0.15).Send(0.45),
        Pad(Inst::kTremolo, 45).Gain(0.14).Pan(0.3).Send(0.5),
        Pad(Inst::kDrone, 40).Gain(0.28).Send(0.5),
        Bass(Inst::kTimpani, 40, "R..R............").Gain(0.26).Send(0.35),
        Bass(Inst::kRoundBass, 33, "R...............").Gain(0.22),
        Beat(Drum::kSoftKick, "x..o............").Gain(0.4),
    };

    // The opening a semitone up: the same shape, one step closer.
    Section higher{"bell, higher", 8, "Em Em F Em | Am Am Bb B", {}};
    // The chords and the bell line are the bell section's first eight bars as written, so the
    // whole semitone shift rests on this one value rather than on rewritten notes.
    higher.transpose = 1;
    // Compared with the bell section, this adds the flute doubling and the tremolo, and its kick
    // pattern hits twice a bar where the bell's hits once.
    higher.parts = {
        Line(Inst::kBell, opening).Gain(0.3).Pan(0.2).Send(0.5),
        Line(Inst::kFlute, opening).Transpose(-12).Gain(0.12).Pan(-0.3).Send(0.5),
        Line(Inst::kPizz, Repeat(ostinato, 8)).Gain(0.3).Pan(-0.25).Send(0.3),
        Pad(Inst::kDrone, 40).Gain(0.3).Send(0.5),
        Pad(Inst::kTremolo, 52).Gain(0.1).Pan(0.35).Send(0.5).Swell(0.4, 1.2),
        Bass(Inst::kRoundBass, 33, "R...............").Gain(0.25),
        Beat(Drum::kSoftKick, "x..o....x..o....").Gain(0.45),
        Beat(Drum::kClosedHat, "..x...x...x...x.").Gain(0.07).Pan(0.4).Send(0.3),
    };

    Section horns{"horns", 8, "Em | F | Em | F | G | F | Bb | B7", {}};
    // SnareIntoRoll is given an all-rest bar, so by its header comment the snare stays silent for
    // seven bars and plays only the roll in the eighth.
    horns.parts = {
        Line(Inst::kHorn, "e4:12 f4:4 | e4:16 | e4:12 f4:4 | g4:16 | b4:8 a4:8 | a4:8 f4:8 |"
                          "bb4:16 | b4:8 d#5:8 |")
            .Gain(0.38).Send(0.45),
        Arp(Inst::kSpiccato, 40, "0.0.1.0.0.1.2.1.").Gain(0.2).Pan(-0.3).Send(0.35).Swell(0.6, 1.2),
        Pad(Inst::kDrone, 40).Gain(0.25).Send(0.5),
        Bass(Inst::kTom, 40, "R.......R.....R.").Gain(0.26).Pan(0.25).Send(0.35),
        Bass(Inst::kRoundBass, 33, "R.......R.......").Gain(0.28),
        Beat(Drum::kSoftKick, "x..o....x..o....").Gain(0.45),
        Beat(Drum::kSnare, SnareIntoRoll("................", 8)).Gain(0.14).Send(0.35).Swell(0.4, 1.0),
    };

    // The sections play in this order: 12 + 8 + 8 + 8 = 36 bars, or 144 beats, which at 90 a
    // minute gives the 96 seconds.
    p.sections = {bell, clarinet, higher, horns};
    p.room = 0.8;
    p.damp = 0.3;
    p.wet = 1.0;
    p.seed = 707;
    return p;
}

// Sorrow, D minor at 66: the solo violin over a pedalled piano, the oboe in F major over a
// cello line, the tune on the strings with the harp, and the piano alone to close.
// 28 bars, 102 seconds.
Piece Sad() {
    Piece p;
    p.name = "sad";
    p.bpm = 66;
    // Eight bar slots: Dm, Bb, Gm, A, Dm, Gm, then Bb:8 and C:8 sharing the seventh 16-step bar,
    // then A. The violin and strings sections both use this list.
    const std::string chords = "Dm Bb Gm A | Dm Gm Bb:8 C:8 A";
    const std::string melody =
        "d5:4 f5:4 a5:6 g5:2 | f5:6 e5:2 d5:8 | bb4:4 d5:4 g5:6 f5:2 | e5:8 c#5:4 a4:4 |"
        "d5:4 f5:4 a5:6 bb5:2 | bb5:6 a5:2 g5:8 | f5:6 e5:2 g5:4 e5:4 | e5:8 d5:4 c#5:4 |";

    Section violin{"violin", 8, chords, {}};
    violin.parts = {
        Line(Inst::kViolin, melody).Gain(0.45).Send(0.45),
        Arp(Inst::kEPiano, 50, "0.1.2.3.4.3.2.1.").Gain(0.3).Gate(2.0).Pan(-0.2).Send(0.35),
        Pad(Inst::kStrings, 50).Gain(0.12).Pan(0.25).Send(0.5),
        Bass(Inst::kRoundBass, 33, "R.......R.......").Gain(0.4),
    };

    Section oboe{"oboe", 8, "Bb | F | Gm | C | Bb | F/A | Gm:8 C:8 | F:8 A:8", {}};
    // Under the oboe, the second Line plays one held note per bar and splits the last two bars
    // into 8-step halves, just as the chord list does.
    oboe.parts = {
        Line(Inst::kOboe, "d5:6 c5:2 bb4:8 | a4:4 c5:4 f5:8 | g5:6 f5:2 d5:8 | e5:12 r:4 |"
                          "f5:6 g5:2 f5:4 d5:4 | c5:8 a4:8 | bb4:6 a4:2 g4:4 c5:4 | a4:8 c#5:8 |")
            .Gain(0.42).Send(0.45),
        Line(Inst::kViolin, "bb3:16 | a3:16 | g3:16 | c4:16 | bb3:16 | a3:16 | g3:8 c4:8 | f3:8 a3:8 |")
            .Gain(0.2).Pan(-0.3).Send(0.45),
        Arp(Inst::kHarp, 53, "0.1.2.3.2.1.2.3.").Gain(0.16).Pan(0.35).Send(0.45),
        Pad(Inst::kStrings, 53).Gain(0.1).Pan(0.25).Send(0.55),
        Bass(Inst::kRoundBass, 33, "R...............").Gain(0.34),
    };

    Section strings{"strings", 8, chords, {}};
    // The strings and one violin play the same melody at different gains and pans. The third Line
    // is a low held part, and the timpani adds one hit per bar.
    strings.parts = {
        Line(Inst::kStrings, melody).Gain(0.36).Send(0.5),
        Line(Inst::kViolin, melody).Gain(0.22).Pan(0.25).Send(0.45),
        Line(Inst::kViolin, "d4:16 | d4:16 | bb3:16 | a3:16 | d4:16 | bb3:16 | d4:8 e4:8 | c#4:16 |")
            .Gain(0.18).Pan(-0.3).Send(0.45),
        Arp(Inst::kHarp, 50, "0.1.2.3.4.3.2.1.").Gain(0.16).Pan(0.35).Send(0.45),
        Arp(Inst::kEPiano, 50, "0.......2.......").Gain(0.16).Gate(2.0).Pan(-0.2).Send(0.35),
        Bass(Inst::kRoundBass, 33, "R.......R.......").Gain(0.4),
        Bass(Inst::kTimpani, 38, "R...............").Gain(0.12).Send(0.45),
    };

    Section close{"piano", 4, "Dm | Bb | Gm | A", {}};
    close.parts = {
        Line(Inst::kFlute, "a5:16 | f5:16 | d5:8 bb4:8 | c#5:16 |").Gain(0.26).Send(0.55),
        Arp(Inst::kEPiano, 50, "0.1.2.3.4.3.2.1.").Gain(0.3).Gate(2.0).Pan(-0.2).Send(0.4),
        Pad(Inst::kStrings, 50).Gain(0.08).Pan(0.25).Send(0.55),
        Arp(Inst::kBell, 74, "0...............").Gain(0.05).Pan(0.4).Send(0.6),
        Bass(Inst::kRoundBass, 33, "R...............").Gain(0.3),
    };

    // 8 + 8 + 8 + 4 = 28 bars, or 112 beats, which at 66 a minute is about 101.8 seconds, rounded
    // to 102.
    p.sections = {violin, oboe, strings, close};
    p.room = 0.85;
    p.damp = 0.35;
    p.wet = 1.1;
    p.seed = 808;
    return p;
}

}  // namespace soundgen
