// The pieces away from battle: title, world map, village and ending.
#include "music_parts.h"

namespace soundgen {

// Title, C major at 96: a horn call over the harp, the brass fanfare, a woodwind
// interlude in A minor, a horn build that turns to D, and the fanfare again in D with
// the whole orchestra. 44 bars, 110 seconds: the length of the end roll it also plays.
Piece Title() {
    Piece p;
    p.name = "title";
    p.bpm = 96;
    // Read once and shared: the fanfare's trumpet and horn, and the tutti's trumpet, strings and
    // horn, all play this same line.
    const std::string melody = TitleMelody();

    Section intro{"intro", 4, "C | F/C | C | G", {}};
    // Each bar of the horn line adds to 16 steps, as r:8 g4:3 g4:1 c5:4 does. The timpani pattern
    // spans all four bars; it is silent in the second and rolls in the fourth.
    intro.parts = {
        Line(Inst::kHorn, "r:8 g4:3 g4:1 c5:4 | c5:12 r:4 | r:8 g4:3 g4:1 d5:4 | d5:8 b4:4 g4:4 |")
            .Gain(0.36).Pan(-0.2).Send(0.45),
        Arp(Inst::kHarp, 60, "0123").Gain(0.16).Pan(0.4).Send(0.45),
        Pad(Inst::kStrings, 55).Gain(0.2).Pan(0.2).Send(0.5).Swell(0.4, 1.0),
        Bass(Inst::kRoundBass, 36, "R...............").Gain(0.35),
        Bass(Inst::kTimpani, 36, "R...............|................|R...............|R.......R.R.RRRR")
            .Gain(0.3).Pan(-0.15).Send(0.3),
    };

    // Twelve bars on the shared chord list. The tutti section below starts as a copy of this one.
    Section fanfare{"fanfare", 12, TitleChords(), {}};
    // The horn doubles the trumpet with Transpose(-12). The timpani comes from TimpaniPhrase,
    // which by its header builds four bars from the one-hit bar given, and the snare pattern also
    // spans four bars against the section's twelve.
    fanfare.parts = {
        Line(Inst::kTrumpet, melody).Gain(0.5).Send(0.3),
        Line(Inst::kHorn, melody).Transpose(-12).Gain(0.28).Pan(-0.3).Send(0.35),
        Pad(Inst::kStrings, 55).Gain(0.24).Pan(0.25).Send(0.45),
        Arp(Inst::kHarp, 60, "0123").Gain(0.14).Pan(0.4).Send(0.4),
        Bass(Inst::kRoundBass, 36, "R.......R...5...").Gain(0.45),
        Bass(Inst::kTimpani, 36, TimpaniPhrase("R...............")).Gain(0.35).Pan(-0.15).Send(0.3),
        Beat(Drum::kSnare, "x..o............|x..o............|x..o............|x..o....xoxoxxxx")
            .Gain(0.14).Pan(0.2).Send(0.3),
        Beat(Drum::kCrash, OncePer(4)).Gain(0.18).Pan(0.3).Send(0.3),
    };

    // The flute asks, the oboe answers; harp and pizzicato underneath, no drums.
    Section woodwinds{"woodwinds", 8, "Am | Em | F | C | Dm | G | Em:8 Am:8 | Dm:8 E:8", {}};
    // The flute and oboe take turns in two-bar blocks: the flute has bars 1-2 and 5-6 and the oboe
    // bars 3-4 and 7-8. Rests(2) fills each gap, so both lines total eight bars. The bell pattern
    // covers two bars and sounds only on the first step of the first.
    woodwinds.parts = {
        Line(Inst::kFlute, "e5:6 d5:2 c5:4 e5:4 | b4:8 g4:4 b4:4 |" + Rests(2) +
                               "d5:6 e5:2 f5:4 a5:4 | g5:8 d5:4 b4:4 |" + Rests(2))
            .Gain(0.42).Pan(-0.25).Send(0.45),
        Line(Inst::kOboe, Rests(2) + "a4:4 c5:4 f5:6 e5:2 | e5:8 c5:4 g4:4 |" + Rests(2) +
                              "g4:4 b4:4 e5:4 c5:4 | d5:6 c5:2 b4:4 g#4:4 |")
            .Gain(0.38).Pan(0.25).Send(0.45),
        Arp(Inst::kHarp, 57, "0.1.2.3.2.1.0.1.").Gain(0.16).Pan(0.35).Send(0.45),
        Pad(Inst::kStrings, 52).Gain(0.1).Pan(-0.3).Send(0.55),
        Bass(Inst::kPizz, 40, "R...5...R...5...").Gain(0.32).Pan(-0.1).Send(0.3),
        Arp(Inst::kBell, 76, "0...............|................").Gain(0.05).Pan(0.4).Send(0.5),
    };

    // Horns in unison over driving strings, rising to the dominant of D.
    Section build{"build", 8, "F | G | Em | Am | Dm | G/B | Bb:8 C:8 | D:8 A7:8", {}};
    // The horn line runs eight bars and ends on c#5 under the closing A7:8, which leads into D for
    // the tutti. SnareIntoRoll fills the eight bars with this backbeat bar, and by its header the
    // last of them becomes a roll.
    build.parts = {
        Line(Inst::kHorn, "c5:6 a4:2 f4:4 a4:4 | b4:6 g4:2 d5:8 | e5:6 d5:2 b4:4 g4:4 |"
                          "a4:8 c5:4 e5:4 | f5:6 e5:2 d5:4 a4:4 | b4:8 d5:4 g5:4 | f5:8 e5:8 |"
                          "d5:8 c#5:8 |")
            .Gain(0.46).Send(0.35),
        Arp(Inst::kSpiccato, 48, "0.0.1.0.2.0.1.0.").Gain(0.22).Pan(-0.3).Send(0.3).Swell(0.6, 1.0),
        Stab(Inst::kTrumpet, 60, "X.......x.x.x...").Gain(0.14).Gate(0.5).Pan(0.3).Send(0.3),
        Pad(Inst::kStrings, 60).Gain(0.14).Pan(0.3).Send(0.45).Swell(0.6, 1.2),
        Bass(Inst::kRoundBass, 36, "R.....R.R.....R.").Gain(0.42),
        Bass(Inst::kTimpani, 36, "R.......R.......").Gain(0.3).Send(0.3).Swell(0.5, 1.2),
        Beat(Drum::kSnare, SnareIntoRoll("....x.......x...", 8)).Gain(0.18).Pan(0.2).Send(0.3)
            .Swell(0.4, 1.0),
    };

    // The fanfare a tone higher, with every section of the orchestra.
    Section tutti = fanfare;
    // Copying the fanfare keeps its 12 bars and TitleChords(). The name, transpose and parts are
    // then replaced, and the parts list is assigned whole rather than added to.
    tutti.name = "fanfare in D";
    // Two steps up takes the C fanfare to D, the key the build's closing A7 leads into.
    tutti.transpose = 2;
    // Compared with the fanfare, this adds a strings doubling of the melody and a flute arp, and
    // the timpani and snare patterns hit twice a bar instead of once.
    tutti.parts = {
        Line(Inst::kTrumpet, melody).Gain(0.46).Send(0.3),
        Line(Inst::kStrings, melody).Gain(0.22).Pan(0.3).Send(0.45),
        Line(Inst::kHorn, melody).Transpose(-12).Gain(0.3).Pan(-0.3).Send(0.35),
        Arp(Inst::kFlute, 72, "0.2.1.2.3.2.1.2.").Gain(0.07).Pan(0.45).Send(0.4),
        Pad(Inst::kStrings, 55).Gain(0.2).Pan(-0.2).Send(0.45),
        Arp(Inst::kHarp, 60, "0123").Gain(0.12).Pan(0.4).Send(0.4),
        Bass(Inst::kRoundBass, 36, "R.......R...5...").Gain(0.45),
        Bass(Inst::kTimpani, 36, TimpaniPhrase("R.......R.......")).Gain(0.35).Pan(-0.15).Send(0.3),
        Beat(Drum::kSnare, "x..o....x..o....|x..o....x..o....|x..o....x..o....|x..o....xoxoxxxx")
            .Gain(0.15).Pan(0.2).Send(0.3),
        Beat(Drum::kCrash, OncePer(4)).Gain(0.2).Pan(0.3).Send(0.3),
    };

    // 4 + 12 + 8 + 8 + 12 = 44 bars, or 176 beats, which at 96 a minute is exactly 110 seconds.
    p.sections = {intro, fanfare, woodwinds, build, tutti};
    p.room = 0.8;
    p.damp = 0.4;
    p.wet = 0.9;
    p.seed = 101;
    return p;
}

// World map, F major at 112: the flute's walking tune over a fingerpicked guitar, a
// clarinet turn to D minor over the harp, the tune again on the violin with bells, and a
// bridge for the horns. 48 bars, 103 seconds.
Piece World() {
    Piece p;
    p.name = "world";
    p.bpm = 112;
    // Sixteen chords, one per bar. Both the tune and violin sections use them with the 16-bar
    // melody below.
    const std::string chords = "F C Dm Bb | F C Bb C | Dm Bb F C | Gm Bb C7 C";
    // Sixteen bars of 16 steps each, as a4:4 + c5:4 + f5:6 + e5:2 shows. The eighth bar holds g5
    // for 12 steps and rests for 4 at the half-way point.
    const std::string melody =
        "a4:4 c5:4 f5:6 e5:2 | e5:4 c5:4 g4:8 | a4:4 d5:4 f5:6 e5:2 | d5:8 bb4:4 c5:4 |"
        "a4:4 c5:4 f5:4 a5:4 | g5:6 f5:2 e5:4 c5:4 | d5:4 f5:4 bb5:4 a5:2 g5:2 | g5:12 r:4 |"
        "f5:6 e5:2 d5:4 a4:4 | bb4:4 d5:4 f5:8 | a5:6 g5:2 f5:4 c5:4 | g5:4 e5:4 c5:8 |"
        "bb4:4 d5:4 g5:6 f5:2 | f5:4 d5:4 bb4:8 | c5:4 e5:4 g5:4 bb5:4 | g5:8 e5:4 c5:4 |";

    Section tune{"tune", 16, chords, {}};
    // The bass letters R, R, 5 and O sit on steps 0, 6, 10 and 14 of the bar, and the kick lands
    // on steps 0, 8 and 10, so the two meet on steps 0 and 10.
    tune.parts = {
        Line(Inst::kFlute, melody).Gain(0.45).Send(0.35),
        Arp(Inst::kGuitar, 53, "0.1.2.1.3.1.2.1.").Gain(0.22).Pan(-0.3).Send(0.25),
        Pad(Inst::kStrings, 57).Gain(0.13).Pan(0.3).Send(0.5),
        Bass(Inst::kRoundBass, 33, "R.....R...5...O.").Gain(0.5),
        Beat(Drum::kSoftKick, "x.......x.x.....").Gain(0.35),
        Beat(Drum::kShaker, "o.x.o.x.o.x.o.x.").Gain(0.12).Pan(0.4).Send(0.2),
        Beat(Drum::kRim, "....x.......x...").Gain(0.12).Pan(-0.2).Send(0.2),
    };

    // Eight bars in D minor, the last two each split into a pair of 8-step chords.
    Section minor{"clarinet", 8, "Dm | Bb | Gm | C | Dm | Bb | Gm:8 A:8 | Bb:8 C:8", {}};
    // The reed line ends on d5 and e5 over Bb:8 C:8, pointing back to F for the violin section.
    minor.parts = {
        Line(Inst::kReed, "a4:6 d5:2 f5:4 e5:4 | d5:8 bb4:4 d5:4 | g4:6 bb4:2 d5:4 c5:4 |"
                          "c5:12 r:4 | a4:6 d5:2 f5:4 a5:4 | bb5:8 f5:4 d5:4 |"
                          "g5:6 f5:2 e5:4 c#5:4 | d5:8 e5:8 |")
            .Gain(0.42).Send(0.4),
        Arp(Inst::kHarp, 50, "0.1.2.1.3.1.2.1.").Gain(0.2).Pan(0.35).Send(0.4),
        Pad(Inst::kStrings, 53).Gain(0.15).Pan(-0.3).Send(0.5),
        Bass(Inst::kPizz, 38, "R...5...R...5...").Gain(0.3).Pan(-0.1).Send(0.3),
        Bass(Inst::kRoundBass, 33, "R...............").Gain(0.3),
        Beat(Drum::kSoftKick, "x...............").Gain(0.25),
    };

    // The same 16 chords and melody as the tune, now on the violin, with the flute doubling an
    // octave up through Transpose(12). The bell pattern spans two bars.
    Section violin{"violin", 16, chords, {}};
    violin.parts = {
        Line(Inst::kViolin, melody).Gain(0.42).Send(0.4),
        Line(Inst::kFlute, melody).Transpose(12).Gain(0.1).Pan(0.35).Send(0.4),
        Arp(Inst::kGuitar, 53, "0.1.2.1.3.1.2.1.").Gain(0.18).Pan(-0.3).Send(0.25),
        Arp(Inst::kBell, 77, "0.......2.......|1.......3.......").Gain(0.06).Pan(0.45).Send(0.5),
        Pad(Inst::kStrings, 53).Gain(0.12).Pan(0.3).Send(0.5),
        Bass(Inst::kRoundBass, 33, "R.....R...5...O.").Gain(0.5),
        Beat(Drum::kSoftKick, "x.......x.x.....").Gain(0.35),
        Beat(Drum::kShaker, "o.x.o.x.o.x.o.x.").Gain(0.1).Pan(0.4).Send(0.2),
        Beat(Drum::kOpenHat, "........x.......").Gain(0.04).Pan(-0.3).Send(0.2),
    };

    // Eight bars ending on C:8 C7:8, so the last bar points back to F, the key of the opening
    // tune.
    Section bridge{"horns", 8, "Bb | C | Am | Dm | Gm | C/E | F:8 Bb:8 | C:8 C7:8", {}};
    bridge.parts = {
        Line(Inst::kHorn, "f4:4 bb4:4 d5:8 | e5:4 c5:4 g4:8 | a4:4 c5:4 e5:8 | f5:6 e5:2 d5:8 |"
                          "d5:4 bb4:4 g4:4 bb4:4 | c5:8 e5:4 g5:4 | f5:8 d5:8 | e5:8 g5:4 bb5:4 |")
            .Gain(0.44).Send(0.4),
        Pad(Inst::kStrings, 55).Gain(0.18).Pan(0.3).Send(0.5),
        Arp(Inst::kHarp, 53, "0123").Gain(0.12).Pan(-0.35).Send(0.4),
        Bass(Inst::kRoundBass, 33, "R.....R...5...O.").Gain(0.48),
        Bass(Inst::kTimpani, 36, "R...............").Gain(0.2).Send(0.3),
        Beat(Drum::kSnare, "x..x..x.x..x..x.").Gain(0.08).Pan(0.2).Send(0.3),
        Beat(Drum::kSoftKick, "x.......x.......").Gain(0.3),
    };

    // 16 + 8 + 16 + 8 = 48 bars, or 192 beats, which at 112 a minute is about 102.9 seconds.
    p.sections = {tune, minor, violin, bridge};
    p.room = 0.6;
    p.damp = 0.5;
    p.wet = 0.8;
    p.seed = 202;
    return p;
}

// Village, a waltz in G at 108: a harp and bell prelude, the clarinet's tune, the flute in
// E minor, the tune on the violin, and an oboe dance in C that turns home. 60 bars of
// three beats, 100 seconds.
Piece Calm() {
    Piece p;
    p.name = "calm";
    p.bpm = 108;
    // Twelve steps a bar instead of the default 16. Every note line here adds to 12 per bar (b4:6
    // + c5:2 + d5:4), and every pattern is 12 characters a bar, so a 24-character pattern covers
    // two bars.
    p.steps_per_bar = 12;
    // Sixteen chords, one per 12-step bar, shared by the tune and violin sections.
    const std::string chords = "G C G D | Em C Am D | G Bm C G | C D G D";
    const std::string melody =
        "b4:6 c5:2 d5:4 | e5:6 d5:2 c5:4 | b4:6 a4:2 g4:4 | a4:8 d5:4 |"
        "g5:6 f#5:2 e5:4 | g5:4 e5:4 c5:4 | c5:6 b4:2 a4:4 | a4:8 r:4 |"
        "b4:6 c5:2 d5:4 | f#5:6 e5:2 d5:4 | e5:6 g5:2 e5:4 | d5:8 b4:4 |"
        "c5:6 d5:2 e5:4 | f#5:6 e5:2 d5:4 | g5:8 b4:4 | a4:8 r:4 |";

    Section prelude{"prelude", 4, "G | C | G | D", {}};
    // The harp pattern is one 12-step bar and the bell pattern two. The bell sounds on step 0 of
    // the first bar and on step 4 of the second.
    prelude.parts = {
        Arp(Inst::kHarp, 55, "0.1.2.3.4.2.").Gain(0.2).Pan(0.2).Send(0.5),
        Arp(Inst::kBell, 74, "0...........|....2.......").Gain(0.08).Pan(-0.4).Send(0.5),
        Pad(Inst::kStrings, 55).Gain(0.08).Pan(-0.3).Send(0.5).Swell(0.3, 1.0),
        Bass(Inst::kRoundBass, 36, "R...........").Gain(0.3),
    };

    Section tune{"tune", 16, chords, {}};
    // The guitar stab hits steps 4 and 8 of the 12, the second and third beats. The bass pattern
    // spans two bars and sounds only on the first step of each.
    tune.parts = {
        Line(Inst::kReed, melody).Gain(0.42).Send(0.35),
        Stab(Inst::kGuitar, 55, "....x...x...").Gain(0.22).Gate(0.7).Pan(0.25).Send(0.3),
        Bass(Inst::kRoundBass, 36, "R...........5...........").Gain(0.45),
        Pad(Inst::kStrings, 55).Gain(0.1).Pan(-0.3).Send(0.5),
        Arp(Inst::kBell, 72, "0...........|....2.......").Gain(0.08).Pan(-0.4).Send(0.5),
        Beat(Drum::kShaker, "x...o...o...").Gain(0.08).Pan(0.4).Send(0.2),
    };

    // Sixteen slots for sixteen bars; Am:6 D:6 splits the fifteenth bar into two 6-step halves.
    Section minor{"flute", 16,
                  "Em | Em | Am | Am | D | D | G | G | C | C | Am | B7 | Em | C | Am:6 D:6 | G", {}};
    // The flute's bars add to 12 like the rest, including c5:4 a4:2 d5:4 c5:2 in the fifteenth bar
    // under Am:6 D:6.
    minor.parts = {
        Line(Inst::kFlute, "b4:6 e5:2 g5:4 | f#5:6 e5:2 b4:4 | c5:6 e5:2 a5:4 | a5:8 g5:4 |"
                           "f#5:6 e5:2 d5:4 | a4:8 d5:4 | b4:6 c5:2 d5:4 | g4:8 r:4 |"
                           "e5:6 f#5:2 g5:4 | e5:6 d5:2 c5:4 | a4:6 b4:2 c5:4 | d#5:8 f#5:4 |"
                           "g5:6 f#5:2 e5:4 | e5:6 d5:2 c5:4 | c5:4 a4:2 d5:4 c5:2 | b4:8 r:4 |")
            .Gain(0.42).Send(0.4),
        Arp(Inst::kHarp, 52, "0.1.2.1.2.1.").Gain(0.2).Pan(0.3).Send(0.45),
        Bass(Inst::kPizz, 40, "R...5...5...").Gain(0.28).Pan(-0.1).Send(0.3),
        Bass(Inst::kRoundBass, 36, "R...........").Gain(0.28),
        Pad(Inst::kStrings, 52).Gain(0.12).Pan(-0.3).Send(0.5),
    };

    Section violin{"violin", 16, chords, {}};
    // The tune section's reed moves under the violin through Transpose(-12). The bell pattern here
    // spans four bars and sounds only in the first and third.
    violin.parts = {
        Line(Inst::kViolin, melody).Gain(0.4).Send(0.4),
        Line(Inst::kReed, melody).Transpose(-12).Gain(0.12).Pan(-0.3).Send(0.35),
        Arp(Inst::kHarp, 55, "0.1.2.3.2.1.").Gain(0.16).Pan(0.35).Send(0.45),
        Stab(Inst::kGuitar, 55, "....x...x...").Gain(0.16).Gate(0.7).Pan(0.25).Send(0.3),
        Bass(Inst::kRoundBass, 36, "R...........5...........").Gain(0.45),
        Arp(Inst::kBell, 79, "0...........|............|....2.......|............")
            .Gain(0.06).Pan(-0.4).Send(0.5),
        Beat(Drum::kShaker, "x...o...o...").Gain(0.08).Pan(0.4).Send(0.2),
        Beat(Drum::kSoftKick, "x...........").Gain(0.2),
    };

    Section dance{"dance", 8, "C | G/B | Am | G | F | C/E | D | D7", {}};
    dance.parts = {
        Line(Inst::kOboe, "g5:4 e5:4 c5:4 | d5:6 b4:2 g4:4 | a4:4 c5:4 e5:4 | d5:8 b4:4 |"
                          "c5:4 f5:4 a5:4 | g5:6 e5:2 c5:4 | f#5:4 a5:4 d5:4 | c5:8 a4:4 |")
            .Gain(0.4).Send(0.4),
        Stab(Inst::kPizz, 55, "....x...x...").Gain(0.22).Pan(0.3).Send(0.3),
        Bass(Inst::kRoundBass, 36, "R...........5...........").Gain(0.42),
        Pad(Inst::kStrings, 55).Gain(0.1).Pan(-0.3).Send(0.5),
        Beat(Drum::kShaker, "x...o...o...").Gain(0.1).Pan(0.4).Send(0.2),
        Beat(Drum::kRim, "....x...x...").Gain(0.06).Pan(-0.3).Send(0.2),
    };

    // 4 + 16 + 16 + 16 + 8 = 60 bars of three beats, or 180 beats, which at 108 a minute is
    // exactly 100 seconds.
    p.sections = {prelude, tune, minor, violin, dance};
    p.room = 0.6;
    p.damp = 0.5;
    p.wet = 0.8;
    p.seed = 606;
    return p;
}

// Ending, D major at 120: the horn's climbing tune, strings answering in B minor, a quiet
// break for piano and pizzicato, then the tune with everyone. 48 bars, 96 seconds.
Piece Hope() {
    Piece p;
    p.name = "hope";
    p.bpm = 120;
    // Sixteen chords, one per bar, shared by the tune and tutti sections.
    const std::string chords = "D A/C# Bm G | D A G A | Em G D Bm | G A D A";
    // Sixteen bars that climb to e6 in bar fourteen (c#6:6 d6:2 e6:8) and close on c#5 under the
    // final A.
    const std::string melody =
        "a4:4 d5:4 f#5:6 a5:2 | g5:4 f#5:4 e5:8 | d5:4 f#5:4 b5:6 a5:2 | g5:6 f#5:2 d5:8 |"
        "a4:4 d5:4 f#5:4 a5:4 | c#6:6 b5:2 a5:8 | b5:6 a5:2 g5:4 b5:4 | a5:12 r:4 |"
        "g5:6 f#5:2 e5:4 b4:4 | d5:4 g5:4 b5:8 | a5:6 g5:2 f#5:4 d5:4 | f#5:6 e5:2 d5:4 b4:4 |"
        "g5:4 b5:4 d6:6 c#6:2 | c#6:6 d6:2 e6:8 | d6:8 a5:4 f#5:4 | e5:6 f#5:2 e5:4 c#5:4 |";

    Section tune{"tune", 16, chords, {}};
    // The flute doubles the horn an octave up. The crash uses OncePer(8), so it marks every eight
    // bars here, against every four in the tutti.
    tune.parts = {
        Line(Inst::kHorn, melody).Gain(0.42).Send(0.35),
        Line(Inst::kFlute, melody).Transpose(12).Gain(0.1).Pan(0.3).Send(0.4),
        Arp(Inst::kEPiano, 62, "0.2.1.2.0.2.1.2.").Gain(0.18).Pan(-0.3).Send(0.35),
        Pad(Inst::kStrings, 55).Gain(0.13).Pan(0.2).Send(0.5),
        Bass(Inst::kRoundBass, 33, "R.......R...5...").Gain(0.48),
        Beat(Drum::kSoftKick, "x.......x.x.....").Gain(0.4),
        Beat(Drum::kSnare, "....x.......x...").Gain(0.18).Send(0.3),
        Beat(Drum::kClosedHat, "x.x.x.x.x.x.x.x.").Gain(0.08).Pan(0.3),
        Beat(Drum::kCrash, OncePer(8)).Gain(0.15).Pan(-0.3).Send(0.3),
    };

    Section strings{"strings", 8, "Bm | G | D | A | Bm | G | Em:8 G:8 | A", {}};
    // After Rests(4), the flute joins the strings note for note for their last four bars, so it
    // doubles only the second half.
    strings.parts = {
        Line(Inst::kStrings, "f#5:4 d5:4 b4:8 | b4:4 d5:4 g5:8 | f#5:6 e5:2 d5:4 a4:4 |"
                             "c#5:8 e5:8 | d5:4 f#5:4 b5:8 | b5:6 a5:2 g5:4 d5:4 |"
                             "e5:4 g5:4 b5:4 d6:4 | c#6:12 r:4 |")
            .Gain(0.36).Send(0.45),
        Line(Inst::kFlute, Rests(4) + "d5:4 f#5:4 b5:8 | b5:6 a5:2 g5:4 d5:4 |"
                                      "e5:4 g5:4 b5:4 d6:4 | c#6:12 r:4 |")
            .Gain(0.16).Pan(0.35).Send(0.45),
        Arp(Inst::kHarp, 55, "0.1.2.3.2.1.2.3.").Gain(0.16).Pan(-0.35).Send(0.45),
        Bass(Inst::kRoundBass, 33, "R.......5.......").Gain(0.42),
        Beat(Drum::kSoftKick, "x.........x.....").Gain(0.3),
        Beat(Drum::kClosedHat, "..x...x...x...x.").Gain(0.06).Pan(0.3),
    };

    Section quiet{"piano", 8, "G | A | F#m | Bm | Em | A | F#m | A:8 A7:8", {}};
    quiet.parts = {
        Line(Inst::kEPiano, "d5:4 b4:4 g4:8 | e5:4 c#5:4 a4:8 | f#5:4 c#5:4 a4:8 |"
                            "b4:4 d5:4 f#5:8 | g5:4 e5:4 b4:8 | a4:4 c#5:4 e5:8 |"
                            "a5:8 f#5:8 | e5:8 c#5:4 a4:4 |")
            .Gain(0.4).Send(0.45),
        Arp(Inst::kEPiano, 50, "0...1...2...1...").Gain(0.14).Pan(-0.3).Send(0.4),
        Bass(Inst::kPizz, 40, "R.......5.......").Gain(0.3).Pan(0.2).Send(0.3),
        Pad(Inst::kStrings, 55).Gain(0.08).Pan(0.3).Send(0.55).Swell(0.5, 1.4),
        Beat(Drum::kShaker, "..x...x...x...x.").Gain(0.05).Pan(0.4).Send(0.2).Swell(0.3, 1.2),
    };

    // The same chords and melody as the tune, with the strings an octave up and a four-bar timpani
    // pattern that ends in a roll.
    Section tutti{"tutti", 16, chords, {}};
    tutti.parts = {
        Line(Inst::kHorn, melody).Gain(0.4).Send(0.35),
        Line(Inst::kTrumpet, melody).Gain(0.18).Pan(0.2).Send(0.35),
        Line(Inst::kStrings, melody).Transpose(12).Gain(0.16).Pan(-0.3).Send(0.45),
        Arp(Inst::kHarp, 62, "0123").Gain(0.1).Pan(0.4).Send(0.4),
        Arp(Inst::kEPiano, 62, "0.2.1.2.0.2.1.2.").Gain(0.12).Pan(-0.3).Send(0.35),
        Pad(Inst::kStrings, 55).Gain(0.14).Pan(0.2).Send(0.5),
        Bass(Inst::kRoundBass, 33, "R.......R...5...").Gain(0.48),
        Bass(Inst::kTimpani, 38, "R...............|................|R.......R.......|R.......R.R.RRRR")
            .Gain(0.22).Send(0.3),
        Beat(Drum::kSoftKick, "x.......x.x.....").Gain(0.4),
        Beat(Drum::kSnare, "....x.......x...").Gain(0.2).Send(0.3),
        Beat(Drum::kClosedHat, "x.x.x.x.x.x.x.x.").Gain(0.08).Pan(0.3),
        Beat(Drum::kCrash, OncePer(4)).Gain(0.16).Pan(-0.3).Send(0.3),
    };

    // 16 + 8 + 8 + 16 = 48 bars, or 192 beats, which at 120 a minute is exactly 96 seconds.
    p.sections = {tune, strings, quiet, tutti};
    p.room = 0.7;
    p.damp = 0.45;
    p.wet = 0.9;
    p.seed = 909;
    return p;
}

}  // namespace soundgen
