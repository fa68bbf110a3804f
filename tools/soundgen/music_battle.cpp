// The battle pieces of every chapter: the standard battle, the second battle, the boss.
// Each keeps the synthesizer tune the game has always had as its first theme and answers
// it with the orchestra: a horn theme in the relative major, a bridge, a breakdown for
// drums and low strings, and the first theme again for brass and strings.
#include "music_parts.h"

namespace soundgen {

// Standard battle, D minor at 150. 60 bars, 96 seconds.
Piece Enemy() {
    // The piece is filled in field by field and returned by value; nothing is rendered here.
    // Arrange later turns it into stereo audio, and the sections are sliced back out of that audio
    // for --stats by their bar counts.
    Piece p;
    // Also the output file name, enemy.ogg, and the key that --only matches. A full run deletes
    // every file in the music folder that no piece wrote, so renaming this drops the old file.
    p.name = "enemy";
    // The stated length follows from it: 60 bars of four beats is 240 beats, and 240 / 150 bpm is
    // 1.6 minutes, or 96 seconds.
    p.bpm = 150;
    // Sixteen chords for the sixteen bars of the theme, one bare chord a bar. The "|" marks only
    // group them by four. Both "theme" and "theme for the orchestra" use this string, so an edit
    // changes both sections.
    const std::string chords = "Dm Dm Bb C | Dm Dm Bb A | Gm Bb F C | Gm Bb A A";
    // Every bar's durations add up to 16 steps, as in "d5:6 a4:2 d5:4 e5:4". The string holds 16
    // bars, which fills the 16-bar sections that play it. The square lead plays it in "theme";
    // trumpet, violin and a horn an octave down play it in "theme for the orchestra".
    const std::string melody =
        "d5:2 r:1 d5:1 f5:2 a5:2 g5:2 f5:2 e5:2 f5:2 | d5:6 a4:2 d5:4 e5:4 |"
        "f5:2 r:1 f5:1 f5:2 g5:2 f5:2 d5:2 bb4:4 | c5:4 e5:4 g5:4 e5:4 |"
        "a5:6 g5:2 f5:4 a5:4 | d6:8 c6:2 a5:2 f5:4 | bb5:6 a5:2 g5:4 f5:4 | e5:8 c#5:4 a4:4 |"
        "g4:2 bb4:2 d5:2 g5:2 f5:4 d5:4 | f5:2 d5:2 bb4:2 d5:2 f5:8 | a5:6 g5:2 f5:4 c5:4 |"
        "e5:6 f5:2 g5:8 | bb5:4 a5:4 g5:4 d5:4 | f5:4 g5:4 a5:4 bb5:4 | a5:8 g5:4 e5:4 |"
        "c#5:4 e5:4 a5:4 r:4 |";

    // The brace fields are name, bar count, chords and an empty list of parts, which is filled
    // below. SectionLevels slices the rendered audio by the bar count, so it must match the length
    // the parts actually play.
    Section intro{"intro", 4, "Dm | Dm | Bb | A", {}};
    // The gains are plain balance between parts. The Orchestra levels every instrument against the
    // others at construction, and Master then brings the whole piece to the common music loudness.
    // SnareIntoRoll here gives three silent bars and then the roll bar "x.x.x.x.xxxxXxXX" that
    // leads into the theme.
    intro.parts = {
        Arp(Inst::kSpiccato, 50, "0.0.1.0.0.1.2.1.").Gain(0.24).Pan(-0.25).Send(0.3),
        Stab(Inst::kHorn, 50, "X...............|................|X...............|X.....X.....X.X.")
            .Gain(0.2).Gate(0.6).Pan(0.25).Send(0.35),
        Bass(Inst::kTimpani, 38, "R.......R.R.....").Gain(0.3).Send(0.3),
        Bass(Inst::kRoundBass, 31, "R.R.O.R.R.R.O.R.").Gain(0.38).Gate(0.8),
        Beat(Drum::kSnare, SnareIntoRoll("................", 4)).Gain(0.22).Send(0.2),
        Beat(Drum::kKick, "x.......x.......").Gain(0.45),
    };

    // The crash uses OncePer(8): a single X followed by dots that fill eight bars. Over 16 bars it
    // therefore marks the start of each eight-bar phrase.
    Section theme{"theme", 16, chords, {}};
    theme.parts = {
        Line(Inst::kSquareLead, melody).Gain(0.4).Gate(0.9).Send(0.2),
        Line(Inst::kSawLead, melody).Transpose(-12).Gain(0.16).Gate(0.9).Pan(0.25).Send(0.2),
        Stab(Inst::kTrumpet, 53, "X.....x.....x.x.").Gain(0.18).Gate(0.5).Pan(-0.3).Send(0.3),
        Pad(Inst::kStrings, 50).Gain(0.12).Pan(0.3).Send(0.4),
        Bass(Inst::kSynthBass, 31, "R.R.O.R.R.R.O.R.").Gain(0.45).Gate(0.8),
        Beat(Drum::kKick, "x.....x.x.......|x.....x.x.....x.").Gain(0.55),
        Beat(Drum::kSnare, "....x.......x...|....x.......x...|....x.......x...|....x.......x.xx")
            .Gain(0.35).Send(0.2),
        Beat(Drum::kClosedHat, "X.x.X.x.X.x.X.x.").Gain(0.14).Pan(0.3),
        Beat(Drum::kCrash, OncePer(8)).Gain(0.25).Pan(-0.3).Send(0.2),
    };

    // The horns' answer in F major.
    Section horns{"horns", 8, "F | C | Dm | Bb | Gm | C | F:8 Dm:8 | E:8 A:8", {}};
    // Eight bars of 16 steps over the eight chords of "horns". The last bar, "g#5 e5 c#5" over E
    // and A, turns back toward D minor for the bridge.
    const std::string horn_tune =
        "f4:4 a4:4 c5:6 bb4:2 | e5:6 d5:2 c5:4 g4:4 | d5:4 f5:4 a5:6 g5:2 | f5:8 d5:8 |"
        "g5:4 d5:4 bb4:6 c5:2 | c5:4 e5:4 g5:8 | a5:6 g5:2 f5:4 a5:4 | g#5:8 e5:4 c#5:4 |";
    horns.parts = {
        Line(Inst::kHorn, horn_tune).Gain(0.44).Send(0.35),
        Line(Inst::kTrumpet, horn_tune).Gain(0.14).Pan(0.25).Send(0.35),
        Arp(Inst::kSpiccato, 53, "0.1.2.1.0.1.2.1.").Gain(0.18).Pan(-0.3).Send(0.3),
        Pad(Inst::kStrings, 53).Gain(0.12).Pan(0.3).Send(0.45),
        Bass(Inst::kRoundBass, 31, "R.R.O.R.R.R.O.R.").Gain(0.42).Gate(0.8),
        Beat(Drum::kKick, "x.......x.x.....").Gain(0.5),
        Beat(Drum::kSnare, "....x.......x...").Gain(0.3).Send(0.2),
        Beat(Drum::kClosedHat, "x.x.x.x.x.x.x.x.").Gain(0.1).Pan(0.3),
        Beat(Drum::kCrash, OncePer(8)).Gain(0.22).Pan(-0.3).Send(0.2),
    };

    // Strings climb through G minor and E flat; the trumpets punctuate.
    Section bridge{"bridge", 8, "Gm | Dm | Eb | Bb | Cm | Gm | A:8 Bb:8 | A", {}};
    // Played in unison by the string ensemble and the solo violin, with the violin quieter and
    // panned right. Both parts read this one string, so they cannot drift apart.
    const std::string string_tune =
        "g5:6 a5:2 bb5:4 d6:4 | a5:8 f5:8 | g5:6 f5:2 eb5:4 bb4:4 | d5:8 f5:8 |"
        "eb5:6 f5:2 g5:4 c6:4 | bb5:8 g5:8 | a5:4 e5:4 f5:4 d5:4 | c#5:8 e5:8 |";
    bridge.parts = {
        Line(Inst::kStrings, string_tune).Gain(0.34).Send(0.4),
        Line(Inst::kViolin, string_tune).Gain(0.2).Pan(0.3).Send(0.4),
        Stab(Inst::kTrumpet, 55, "x.....x.....x...").Gain(0.14).Gate(0.4).Pan(-0.3).Send(0.3),
        Arp(Inst::kSpiccato, 43, "0.0.1.0.0.1.2.1.").Gain(0.16).Pan(-0.2).Send(0.3),
        Bass(Inst::kRoundBass, 31, "R.....R.R.....R.").Gain(0.42),
        Bass(Inst::kTimpani, 38, "R.....R.R.......").Gain(0.28).Send(0.3),
        Beat(Drum::kKick, "x.....x.x.......").Gain(0.5),
        Beat(Drum::kSnare, "....x.......x...").Gain(0.28).Send(0.2),
        Beat(Drum::kClosedHat, "x.x.x.x.x.x.x.x.").Gain(0.08).Pan(0.3),
    };

    // Drums, low horns and strings alone, gathering for the return.
    Section breakdown{"breakdown", 8, "Dm | Dm | Bb | Bb | Gm | Gm | A | A", {}};
    // The snare gives seven bars of a single hit on step 13, then the roll bar; its Swell is set
    // like the tremolo pad's. The horn line holds the root of each chord pair (D, F, G, A) for a
    // whole bar, alternating with short pickups.
    breakdown.parts = {
        Line(Inst::kHorn, "d4:6 d4:2 f4:4 e4:4 | d4:16 | d4:6 d4:2 f4:4 g4:4 | f4:16 |"
                          "g4:6 g4:2 bb4:4 a4:4 | g4:16 | a4:6 a4:2 c#5:4 e5:4 | a4:16 |")
            .Gain(0.32).Pan(0.2).Send(0.4),
        Arp(Inst::kSpiccato, 50, "0.0.0.1.0.0.2.1.").Gain(0.22).Pan(-0.25).Send(0.3),
        Pad(Inst::kTremolo, 50).Gain(0.14).Pan(0.3).Send(0.45).Swell(0.5, 1.2),
        Bass(Inst::kTom, 45, "R.....R.....R.R.").Gain(0.3).Pan(-0.2).Send(0.3),
        Bass(Inst::kTimpani, 38, "R...............").Gain(0.3).Send(0.3),
        Bass(Inst::kRoundBass, 31, "R...............").Gain(0.4),
        Beat(Drum::kKick, "x.........x.....").Gain(0.45),
        Beat(Drum::kSnare, SnareIntoRoll("............x...", 8)).Gain(0.24).Send(0.2).Swell(0.5, 1.0),
    };

    // The first theme for trumpet and violins.
    Section orchestra{"theme for the orchestra", 16, chords, {}};
    // TimpaniPhrase repeats its bar three times and then ends with the fill "R.......R.R.RRRR", so
    // the timpani speak in four-bar phrases under the returning theme.
    orchestra.parts = {
        Line(Inst::kTrumpet, melody).Gain(0.4).Gate(0.9).Send(0.3),
        Line(Inst::kViolin, melody).Gain(0.24).Pan(0.3).Send(0.35),
        Line(Inst::kHorn, melody).Transpose(-12).Gain(0.2).Pan(-0.3).Send(0.35),
        Arp(Inst::kSpiccato, 50, "0.0.1.0.0.1.2.1.").Gain(0.16).Pan(-0.35).Send(0.3),
        Pad(Inst::kStrings, 53).Gain(0.12).Pan(0.3).Send(0.45),
        Bass(Inst::kSynthBass, 31, "R.R.O.R.R.R.O.R.").Gain(0.4).Gate(0.8),
        Bass(Inst::kTimpani, 38, TimpaniPhrase("R.......R.......")).Gain(0.26).Send(0.3),
        Beat(Drum::kKick, "x.....x.x.......|x.....x.x.....x.").Gain(0.55),
        Beat(Drum::kSnare, "....x.......x...|....x.......x...|....x.......x...|....x.......x.xx")
            .Gain(0.33).Send(0.2),
        Beat(Drum::kClosedHat, "x.x.x.x.x.x.x.x.").Gain(0.1).Pan(0.3),
        Beat(Drum::kCrash, OncePer(8)).Gain(0.25).Pan(-0.3).Send(0.2),
    };

    // This is the playing order. SectionLevels walks the sections in the same order to slice the
    // audio, and 4 + 16 + 8 + 8 + 8 + 16 gives the 60 bars stated above.
    p.sections = {intro, theme, horns, bridge, breakdown, orchestra};
    // The same room, damp and wet values as "battle"; "boss" sets a larger room and a wetter mix.
    p.room = 0.45;
    p.damp = 0.5;
    p.wet = 0.6;
    // Each piece has its own seed, so this file's noise and phases come out the same on every run
    // and whichever worker renders it. Changing the seed changes the sound while the score stays
    // the same.
    p.seed = 303;
    return p;
}

// Second battle, E minor at 168. 68 bars, 97 seconds.
Piece Battle() {
    Piece p;
    p.name = "battle";
    p.bpm = 168;
    // Again one chord a bar over 16 bars. The B chords at the ends of the second and fourth groups
    // are the dominant of E minor and lead back to the tonic.
    const std::string chords = "Em C D Em | Em C D B | Am C D G | Am C B B";
    // Sixteen bars of 16 steps each, such as "e5:3 g5:3 b5:2 a5:2 g5:2 f#5:2 g5:2" = 16. The saw
    // lead plays it in "theme"; trumpet, violin and lower strings play it in the last section.
    const std::string melody =
        "e5:3 g5:3 b5:2 a5:2 g5:2 f#5:2 g5:2 | e5:3 g5:3 c6:2 b5:4 g5:4 |"
        "f#5:3 a5:3 d6:2 c6:2 b5:2 a5:4 | b5:10 r:2 b4:2 d5:2 |"
        "e5:3 g5:3 b5:2 e6:4 d6:4 | c6:3 b5:3 g5:2 e5:4 g5:4 |"
        "a5:3 f#5:3 d5:2 f#5:4 a5:4 | f#5:8 d#5:4 b4:4 |"
        "a5:2 a5:2 c6:2 a5:2 e5:4 a5:4 | g5:2 g5:2 c6:2 g5:2 e5:4 g5:4 |"
        "f#5:2 f#5:2 a5:2 d6:2 c6:4 a5:4 | b5:8 d6:4 b5:4 |"
        "c6:4 b5:2 a5:2 e5:4 a5:4 | g5:4 e5:2 g5:2 c6:4 e6:4 |"
        "d#6:6 c6:2 b5:4 a5:4 | f#5:4 a5:4 b5:4 d#5:4 |";

    // SnareIntoRoll("................", 4) is three empty bars and then the roll bar, so the snare
    // enters only in the intro's last bar, right before the theme.
    Section intro{"intro", 4, "Em | Em | C | B", {}};
    intro.parts = {
        Arp(Inst::kSpiccato, 52, "0.1.2.0.1.2.0.1.").Gain(0.24).Pan(-0.25).Send(0.3),
        Bass(Inst::kTom, 40, "R..R..R.R..R..R.").Gain(0.3).Pan(0.2).Send(0.3),
        Bass(Inst::kSynthBass, 31, "R.O.R.O.R.O.R.O.").Gain(0.4).Gate(0.7),
        Beat(Drum::kKick, "x...x...x...x...").Gain(0.45),
        Beat(Drum::kSnare, SnareIntoRoll("................", 4)).Gain(0.25).Send(0.2),
    };

    Section theme{"theme", 16, chords, {}};
    // OncePer(4) puts the crash every four bars here, twice as often as "enemy", to suit the
    // faster tempo.
    theme.parts = {
        Line(Inst::kSawLead, melody).Gain(0.38).Gate(0.92).Send(0.22),
        Arp(Inst::kSynthPluck, 64, "0123").Gain(0.13).Gate(0.6).Pan(0.35).Send(0.3),
        Pad(Inst::kStrings, 52).Gain(0.12).Pan(-0.3).Send(0.4),
        Bass(Inst::kSynthBass, 31, "R.O.R.O.R.O.R.O.").Gain(0.45).Gate(0.7),
        Beat(Drum::kKick, "x...x...x...x...").Gain(0.5),
        Beat(Drum::kSnare, "....x.......x...|....x.......x...|....x.......x...|....x.......x.xx")
            .Gain(0.35).Send(0.2),
        Beat(Drum::kClosedHat, "xo.oxo.oxo.oxo.o").Gain(0.14).Pan(0.25),
        Beat(Drum::kOpenHat, "..x...x...x...x.").Gain(0.07).Pan(-0.2),
        Beat(Drum::kCrash, OncePer(4)).Gain(0.22).Pan(0.3).Send(0.2),
    };

    // The horns in G major, then the strings take it an octave up.
    const std::string horn_chords = "C | D | Bm | Em | C | D | G:8 Em:8 | F#:8 B:8";
    // Written once and played by two sections: as is by the horns, then Transpose(12), an octave
    // up, by strings and violin. Both sections also share horn_chords, so the harmony stays
    // aligned.
    const std::string horn_tune =
        "e4:4 g4:4 c5:6 b4:2 | a4:4 f#4:4 d4:8 | f#4:4 b4:4 d5:6 c#5:2 | b4:8 g4:4 e4:4 |"
        "c5:4 e5:4 g5:6 f#5:2 | f#5:4 d5:4 a4:8 | b4:4 d5:4 e5:4 g5:4 | f#5:4 a#4:4 b4:8 |";
    Section horns{"horns", 8, horn_chords, {}};
    horns.parts = {
        Line(Inst::kHorn, horn_tune).Gain(0.46).Send(0.35),
        Arp(Inst::kSpiccato, 52, "0.1.2.1.0.1.2.1.").Gain(0.18).Pan(-0.3).Send(0.3),
        Pad(Inst::kStrings, 55).Gain(0.12).Pan(0.3).Send(0.45),
        Bass(Inst::kRoundBass, 31, "R.O.R.O.R.O.R.O.").Gain(0.42).Gate(0.7),
        Beat(Drum::kKick, "x.......x.x.....").Gain(0.5),
        Beat(Drum::kSnare, "....x.......x...").Gain(0.3).Send(0.2),
        Beat(Drum::kClosedHat, "x.x.x.x.x.x.x.x.").Gain(0.1).Pan(0.25),
        Beat(Drum::kCrash, OncePer(8)).Gain(0.2).Pan(0.3).Send(0.2),
    };
    // The roles swap from "horns": the horn becomes the pad and the strings carry the tune. The
    // snare's last bar is denser, "....x...x.x.xxxx", to lead into the breakdown.
    Section strings{"strings", 8, horn_chords, {}};
    strings.parts = {
        Line(Inst::kStrings, horn_tune).Transpose(12).Gain(0.32).Send(0.4),
        Line(Inst::kViolin, horn_tune).Transpose(12).Gain(0.2).Pan(0.3).Send(0.4),
        Pad(Inst::kHorn, 52).Gain(0.12).Pan(-0.3).Send(0.4),
        Stab(Inst::kTrumpet, 60, "x.....x.....x...").Gain(0.12).Gate(0.4).Pan(0.3).Send(0.3),
        Arp(Inst::kSpiccato, 52, "0.1.2.1.0.1.2.1.").Gain(0.16).Pan(-0.3).Send(0.3),
        Bass(Inst::kRoundBass, 31, "R.O.R.O.R.O.R.O.").Gain(0.42).Gate(0.7),
        Bass(Inst::kTimpani, 40, "R.......R.......").Gain(0.22).Send(0.3),
        Beat(Drum::kKick, "x...x...x...x...").Gain(0.48),
        Beat(Drum::kSnare, "....x.......x...|....x.......x...|....x.......x...|....x...x.x.xxxx")
            .Gain(0.3).Send(0.2),
        Beat(Drum::kClosedHat, "x.x.x.x.x.x.x.x.").Gain(0.1).Pan(0.25),
    };

    Section breakdown{"breakdown", 8, "Em | Em | C | C | Am | Am | B | B", {}};
    // The choir pad and the snare roll both Swell toward the fanfare. The timpani and synth bass
    // hit only twice a bar, on steps 1 and 9, which thins the texture.
    breakdown.parts = {
        Arp(Inst::kSpiccato, 52, "0.0.1.0.2.0.1.0.").Gain(0.24).Pan(-0.25).Send(0.3),
        Pad(Inst::kChoir, 52).Gain(0.16).Pan(0.25).Send(0.5).Swell(0.4, 1.2),
        Bass(Inst::kTom, 40, "R..R..R.....R.R.").Gain(0.3).Pan(0.2).Send(0.3),
        Bass(Inst::kTimpani, 40, "R.......R.......").Gain(0.3).Send(0.3),
        Bass(Inst::kSynthBass, 31, "R.......R.......").Gain(0.36).Gate(0.7),
        Beat(Drum::kKick, "x.......x.......").Gain(0.45),
        Beat(Drum::kSnare, SnareIntoRoll("............x...", 8)).Gain(0.24).Send(0.2).Swell(0.5, 1.0),
    };

    // A trumpet fanfare climbing to the dominant.
    Section fanfare{"fanfare", 8, "Am | C | D | Em | Am | C | B | B", {}};
    // The horn holds one whole-bar note under each chord, a3 c4 d4 e4 a3 c4 b3 b3 for Am C D Em Am
    // C B B. The trumpet climbs to d#6 over B and ends on a held b5.
    fanfare.parts = {
        Line(Inst::kTrumpet, "a4:3 c5:3 e5:2 a5:8 | g5:3 e5:3 c5:2 e5:8 | f#5:3 a5:3 d6:2 a5:8 |"
                             "g5:3 e5:3 b4:2 e5:8 | c6:3 b5:3 a5:2 e5:8 | e6:3 d6:3 c6:2 g5:8 |"
                             "f#5:4 a5:4 b5:4 d#6:4 | b5:16 |")
            .Gain(0.42).Send(0.3),
        Line(Inst::kHorn, "a3:16 | c4:16 | d4:16 | e4:16 | a3:16 | c4:16 | b3:16 | b3:16 |")
            .Gain(0.24).Pan(-0.3).Send(0.35),
        Arp(Inst::kSpiccato, 52, "0.1.2.0.1.2.0.1.").Gain(0.18).Pan(0.3).Send(0.3),
        Bass(Inst::kSynthBass, 31, "R.O.R.O.R.O.R.O.").Gain(0.42).Gate(0.7),
        Bass(Inst::kTimpani, 40, "R...R...R...R...").Gain(0.24).Send(0.3).Swell(0.6, 1.2),
        Beat(Drum::kKick, "x...x...x...x...").Gain(0.5),
        Beat(Drum::kSnare, SnareIntoRoll("....x.......x...", 8)).Gain(0.3).Send(0.2),
        Beat(Drum::kClosedHat, "x.x.x.x.x.x.x.x.").Gain(0.1).Pan(0.25),
        Beat(Drum::kCrash, OncePer(4)).Gain(0.2).Pan(0.3).Send(0.2),
    };

    // The full-orchestra return plays the same 16 chords and melody as "theme", so its bar count
    // is the same.
    Section orchestra{"theme for the orchestra", 16, chords, {}};
    orchestra.parts = {
        Line(Inst::kTrumpet, melody).Gain(0.36).Gate(0.92).Send(0.3),
        Line(Inst::kViolin, melody).Gain(0.26).Pan(0.3).Send(0.35),
        Line(Inst::kStrings, melody).Transpose(-12).Gain(0.14).Pan(-0.3).Send(0.4),
        Arp(Inst::kSpiccato, 52, "0.1.2.0.1.2.0.1.").Gain(0.16).Pan(-0.35).Send(0.3),
        Pad(Inst::kHorn, 52).Gain(0.1).Pan(0.2).Send(0.4),
        Bass(Inst::kSynthBass, 31, "R.O.R.O.R.O.R.O.").Gain(0.45).Gate(0.7),
        Bass(Inst::kTimpani, 40, TimpaniPhrase("R.......R.......")).Gain(0.24).Send(0.3),
        Beat(Drum::kKick, "x...x...x...x...").Gain(0.5),
        Beat(Drum::kSnare, "....x.......x...|....x.......x...|....x.......x...|....x.......x.xx")
            .Gain(0.35).Send(0.2),
        Beat(Drum::kClosedHat, "xo.oxo.oxo.oxo.o").Gain(0.12).Pan(0.25),
        Beat(Drum::kCrash, OncePer(4)).Gain(0.22).Pan(0.3).Send(0.2),
    };

    // 4 + 16 + 8 + 8 + 8 + 8 + 16 = 68 bars; 272 beats at 168 bpm comes to about 97 seconds.
    p.sections = {intro, theme, horns, strings, breakdown, fanfare, orchestra};
    p.room = 0.45;
    p.damp = 0.5;
    p.wet = 0.6;
    // Each piece has its own seed, so the seeded choices in this piece do not follow those of any
    // other.
    p.seed = 404;
    return p;
}

// Boss, C minor at 180, the fastest of the set. 72 bars, 96 seconds.
Piece Boss() {
    Piece p;
    p.name = "boss";
    p.bpm = 180;
    // Four bars of 16 steps, such as "c4:2 c4:1 c4:1 r:2 c4:2 eb4:2 r:2 d4:2 b3:2" = 16. Its roots
    // C C Ab G match the "Cm Cm Ab G" prefix of the theme's chords.
    const std::string riff =
        "c4:2 c4:1 c4:1 r:2 c4:2 eb4:2 r:2 d4:2 b3:2 |"
        "c4:2 c4:1 c4:1 r:2 c4:2 eb4:2 r:2 d4:2 b3:2 |"
        "ab3:2 ab3:1 ab3:1 r:2 ab3:2 c4:2 r:2 bb3:2 g3:2 |"
        "g3:2 g3:1 g3:1 r:2 g3:2 b3:2 r:2 d4:2 f4:2 |";
    // Sixteen chords for the 16-bar lead. It is used twice: after the riff's four chords in
    // "theme", and alone in "theme for the orchestra".
    const std::string lead_chords = "Cm Cm Ab G | Cm Db Bb G | Fm Cm Ab G | Fm Ab G G";
    const std::string lead =
        "c5:6 d5:2 eb5:4 g5:4 | c6:6 bb5:2 g5:8 | ab5:6 g5:2 f5:4 eb5:4 |"
        "d5:6 eb5:2 f5:4 b4:4 | c5:6 d5:2 eb5:4 g5:4 | ab5:6 f5:2 db6:8 |"
        "d6:4 c6:2 bb5:2 f5:8 | g5:6 ab5:2 b5:8 | ab5:4 g5:2 f5:2 c6:8 |"
        "eb6:4 d6:2 c6:2 g5:8 | ab5:4 bb5:2 c6:2 eb6:8 | d6:8 b5:4 g5:4 |"
        "f5:2 ab5:2 c6:2 f6:2 eb6:4 c6:4 | eb6:2 c6:2 ab5:2 c6:2 eb6:8 |"
        "d6:4 b5:4 g5:4 f5:4 | eb5:4 d5:4 b4:4 g4:4 |";

    // 20 bars = 4 riff bars + 16 lead bars. The chord string is built the same way: the riff's
    // four chords followed by lead_chords.
    Section theme{"theme", 20, "Cm Cm Ab G | " + lead_chords, {}};
    // The two lines run in sequence within one section. The trumpet plays the riff and then rests
    // for 16 bars; the saw lead rests for 4 bars and then plays the lead. Both total 20 bars, so
    // they fill the section exactly.
    theme.parts = {
        Line(Inst::kTrumpet, riff + Rests(16)).Gain(0.45).Gate(0.85).Send(0.25),
        Line(Inst::kSawLead, Rests(4) + lead).Gain(0.4).Gate(0.92).Send(0.25),
        Pad(Inst::kChoir, 55).Gain(0.18).Pan(-0.25).Send(0.45),
        Pad(Inst::kOrgan, 48).Gain(0.12).Pan(0.25).Send(0.35),
        Bass(Inst::kSynthBass, 31, "R.RRR.RRR.RRR.RR").Gain(0.45).Gate(0.7),
        Bass(Inst::kTimpani, 36, TimpaniPhrase("R.......R.......")).Gain(0.3).Send(0.3),
        Beat(Drum::kKick, "x...x...x...x..x").Gain(0.5),
        Beat(Drum::kSnare, "....x.......x...|....x.......x...|....x.......x...|....x...x.x.xxxx")
            .Gain(0.35).Send(0.2),
        Beat(Drum::kClosedHat, "x.x.x.x.x.x.x.x.").Gain(0.12).Pan(0.3),
        Beat(Drum::kCrash, OncePer(4)).Gain(0.24).Pan(-0.3).Send(0.25),
    };

    // A defiant theme in A flat: first the horns, then trumpets and choir an octave up.
    const std::string defiant_chords = "Ab | Bb | Gm | Cm | Fm | Bb | Eb:8 Cm:8 | D:8 G:8";
    // The tune sits high, up to eb6. "horns" plays it an octave down, and "trumpets" plays it as
    // written with a horn an octave below.
    const std::string defiant =
        "c5:6 eb5:2 ab5:8 | bb5:6 ab5:2 f5:8 | g5:6 f5:2 d5:8 | eb5:12 r:4 |"
        "f5:6 g5:2 ab5:4 c6:4 | d6:8 bb5:8 | g5:4 bb5:4 c6:4 eb6:4 | d6:4 f#5:4 g5:4 b5:4 |";
    Section horns{"horns", 8, defiant_chords, {}};
    // Only the horn carries the tune here. Transpose(-12) puts it an octave down, in the horn's
    // warmer range.
    horns.parts = {
        Line(Inst::kHorn, defiant).Transpose(-12).Gain(0.46).Send(0.35),
        Arp(Inst::kSpiccato, 48, "0.1.2.1.0.1.2.1.").Gain(0.18).Pan(-0.3).Send(0.3),
        Pad(Inst::kStrings, 55).Gain(0.13).Pan(0.3).Send(0.45),
        Bass(Inst::kSynthBass, 31, "R.RRR.RRR.RRR.RR").Gain(0.42).Gate(0.7),
        Beat(Drum::kKick, "x.......x.x.....").Gain(0.5),
        Beat(Drum::kSnare, "....x.......x...").Gain(0.32).Send(0.2),
        Beat(Drum::kClosedHat, "x.x.x.x.x.x.x.x.").Gain(0.1).Pan(0.3),
        Beat(Drum::kCrash, OncePer(8)).Gain(0.22).Pan(-0.3).Send(0.25),
    };
    Section trumpets{"trumpets", 8, defiant_chords, {}};
    // The same eight chords and tune as "horns", with more layers: trumpet and strings in unison,
    // the horn an octave below, plus choir and timpani.
    trumpets.parts = {
        Line(Inst::kTrumpet, defiant).Gain(0.4).Send(0.3),
        Line(Inst::kStrings, defiant).Gain(0.2).Pan(0.3).Send(0.4),
        Line(Inst::kHorn, defiant).Transpose(-12).Gain(0.2).Pan(-0.3).Send(0.35),
        Pad(Inst::kChoir, 55).Gain(0.18).Pan(-0.25).Send(0.45),
        Arp(Inst::kSpiccato, 48, "0.1.2.1.0.1.2.1.").Gain(0.16).Pan(-0.3).Send(0.3),
        Bass(Inst::kSynthBass, 31, "R.RRR.RRR.RRR.RR").Gain(0.42).Gate(0.7),
        Bass(Inst::kTimpani, 36, "R.......R.......").Gain(0.26).Send(0.3),
        Beat(Drum::kKick, "x...x...x...x..x").Gain(0.5),
        Beat(Drum::kSnare, "....x.......x...|....x.......x...|....x.......x...|....x...x.x.xxxx")
            .Gain(0.34).Send(0.2),
        Beat(Drum::kClosedHat, "x.x.x.x.x.x.x.x.").Gain(0.1).Pan(0.3),
        Beat(Drum::kCrash, OncePer(4)).Gain(0.22).Pan(-0.3).Send(0.25),
    };

    // Half time: the choir chants over the organ, the timpani mark the bars.
    Section chant{"chant", 8, "Cm | Ab | Fm | G | Cm | Ab | Db | G", {}};
    // The choir line holds long notes, mostly 8 or 16 steps, one octave down. The snare hits only
    // on step 9 and the kick on steps 1 and 9, which gives the half-time feel.
    chant.parts = {
        Line(Inst::kChoir, "c5:16 | c5:8 eb5:8 | f5:12 ab5:4 | g5:16 | c6:8 bb5:8 | ab5:16 |"
                           "ab5:8 f5:8 | g5:8 b5:8 |")
            .Transpose(-12).Gain(0.4).Send(0.5),
        Pad(Inst::kOrgan, 48).Gain(0.16).Pan(0.25).Send(0.4),
        Pad(Inst::kStrings, 55).Gain(0.1).Pan(-0.3).Send(0.5),
        Bass(Inst::kSynthBass, 31, "R.......R.......").Gain(0.4).Gate(0.7),
        Bass(Inst::kTimpani, 36, "R...............").Gain(0.34).Send(0.35),
        Beat(Drum::kKick, "x.......x.......").Gain(0.5),
        Beat(Drum::kSnare, "........x.......").Gain(0.3).Send(0.3),
        Beat(Drum::kCrash, OncePer(4)).Gain(0.18).Pan(-0.3).Send(0.3),
    };

    Section breakdown{"breakdown", 8, "Cm | Cm | Ab | G | Cm | Cm | Ab | G", {}};
    // The snare is silent for seven bars and then rolls in the eighth, swelling into the
    // orchestral theme. The toms hit on a 3-3-2 grouping within each half bar.
    breakdown.parts = {
        Arp(Inst::kSpiccato, 48, "0.0.1.0.0.1.2.1.").Gain(0.24).Pan(-0.25).Send(0.3),
        Pad(Inst::kTremolo, 48).Gain(0.14).Pan(0.3).Send(0.45).Swell(0.5, 1.2),
        Bass(Inst::kTom, 43, "R..R..R.R..R..R.").Gain(0.3).Pan(0.2).Send(0.3),
        Bass(Inst::kTimpani, 36, "R.......R.......").Gain(0.28).Send(0.3),
        Bass(Inst::kSynthBass, 31, "R...............").Gain(0.38).Gate(0.7),
        Beat(Drum::kKick, "x...x...x...x...").Gain(0.45),
        Beat(Drum::kSnare, SnareIntoRoll("................", 8)).Gain(0.26).Send(0.2).Swell(0.5, 1.0),
    };

    Section orchestra{"theme for the orchestra", 16, lead_chords, {}};
    orchestra.parts = {
        Line(Inst::kTrumpet, lead).Gain(0.36).Gate(0.92).Send(0.3),
        Line(Inst::kViolin, lead).Gain(0.26).Pan(0.3).Send(0.35),
        Line(Inst::kHorn, lead).Transpose(-12).Gain(0.18).Pan(-0.3).Send(0.35),
        Pad(Inst::kChoir, 55).Gain(0.16).Pan(-0.25).Send(0.45),
        Pad(Inst::kOrgan, 48).Gain(0.1).Pan(0.25).Send(0.35),
        Bass(Inst::kSynthBass, 31, "R.RRR.RRR.RRR.RR").Gain(0.45).Gate(0.7),
        Bass(Inst::kTimpani, 36, TimpaniPhrase("R.......R.......")).Gain(0.3).Send(0.3),
        Beat(Drum::kKick, "x...x...x...x..x").Gain(0.5),
        Beat(Drum::kSnare, "....x.......x...|....x.......x...|....x.......x...|....x...x.x.xxxx")
            .Gain(0.35).Send(0.2),
        Beat(Drum::kClosedHat, "x.x.x.x.x.x.x.x.").Gain(0.12).Pan(0.3),
        Beat(Drum::kCrash, OncePer(4)).Gain(0.24).Pan(-0.3).Send(0.25),
    };

    // Brass held over a timpani roll, back to the riff.
    Section coda{"coda", 4, "Ab | Bb | G | G", {}};
    // The timpani part is written out over four bars, growing denser each bar: quarters, then
    // quarters again, then eighths, then every step. The snare gives three bars of backbeat and
    // then the roll bar.
    coda.parts = {
        Pad(Inst::kTrumpet, 55).Gain(0.2).Send(0.35),
        Pad(Inst::kHorn, 48).Gain(0.2).Pan(-0.3).Send(0.35),
        Pad(Inst::kChoir, 55).Gain(0.18).Pan(0.25).Send(0.45),
        Bass(Inst::kSynthBass, 31, "R.RRR.RRR.RRR.RR").Gain(0.42).Gate(0.7),
        Bass(Inst::kTimpani, 36, "R...R...R...R...|R...R...R...R...|R.R.R.R.R.R.R.R.|RRRRRRRRRRRRRRRR")
            .Gain(0.28).Send(0.3).Swell(0.7, 1.2),
        Beat(Drum::kCrash, OncePer(4)).Gain(0.22).Pan(-0.3).Send(0.25),
        Beat(Drum::kSnare, SnareIntoRoll("....x.......x...", 4)).Gain(0.3).Send(0.2),
    };

    // There is no intro; the riff opens the piece. 20 + 8 + 8 + 8 + 8 + 16 + 4 = 72 bars; 288
    // beats at 180 bpm is 96 seconds.
    p.sections = {theme, horns, trumpets, chant, breakdown, orchestra, coda};
    // A larger room and a wetter mix than the two other battle pieces.
    p.room = 0.55;
    p.damp = 0.45;
    p.wet = 0.7;
    // The seed keeps the boss piece's noise and phases the same from run to run.
    p.seed = 505;
    return p;
}

}  // namespace soundgen
