// The battles the story builds towards: the duels with rivals, the cursed emperor and the
// last battle.
#include <cctype>

#include "music_parts.h"

namespace soundgen {
namespace {

// The same notes or chords at half speed: every written length doubled, a chord without
// one held for two bars of `bar` steps.
std::string Augment(const std::string& text, int bar) {
    // Augment builds its result in one pass. Each token is rewritten when a separator or the end
    // of the text is reached, and the separators are copied as they stand, so bar lines and
    // spacing survive. For example, "Am | Dm:8 E:8" with bar 16 becomes "Am:32 | Dm:16 E:16".
    std::string out;
    // Holds the characters read since the last separator; only flush empties it.
    std::string token;
    auto flush = [&] {
        // A run of separators such as " | " leaves the token empty. Returning here stops that run
        // from writing a bare ":32". Empty text gives an empty result.
        if (token.empty()) return;
        // Only the first colon splits the token, so everything after it is read as the length.
        const auto colon = token.find(':');
        if (colon == std::string::npos) {
            // With no written length, the token fills two bars of `bar` steps each: with bar 16,
            // "Am" becomes "Am:32".
            out += token + ":" + std::to_string(2 * bar);
        } else {
            // The name and colon are kept and the number is doubled: "e5:8" becomes "e5:16" and
            // the rest "r:4" becomes "r:8". std::stoi throws std::invalid_argument when no digits
            // follow the colon, as in "a5:". It reads only leading digits, so "a5:4x" becomes
            // "a5:8".
            out += token.substr(0, colon + 1) + std::to_string(2 * std::stoi(token.substr(colon + 1)));
        }
        // Clearing the token here keeps the next token from being appended to this one.
        token.clear();
    };
    for (char c : text) {
        // The char is cast to unsigned char because std::isspace has undefined behaviour for
        // negative values other than EOF. Any whitespace or '|' ends a token.
        if (std::isspace(static_cast<unsigned char>(c)) || c == '|') {
            flush();
            // The separator is copied after the flush, so it lands after the rewritten token, as
            // in the input.
            out += c;
        } else {
            token += c;
        }
    }
    // A token at the very end of the text has no separator after it to trigger a flush, so it is
    // written out here.
    flush();
    return out;
}

}  // namespace

// A duel with a rival, A minor at 160: the violin's restless theme, the trumpet's proud
// answer in C, the two trading phrases, a breakdown of drums and castanets, the theme with
// both, and a run back. 64 bars, 96 seconds.
Piece Rival() {
    // The Piece is filled field by field and returned by value.
    Piece p;
    p.name = "rival";
    p.bpm = 160;
    // The chord line has sixteen bars, one chord each, except bar 7, where "Dm:8 E:8" gives each
    // chord 8 steps. Both violin and together use it, so they share the same harmony.
    const std::string chords = "Am | Am | Dm | E | Am | F | Dm:8 E:8 | Am | F | G | C | Am | Dm | Bb | E | E";
    // The theme has sixteen bars, and the lengths in each bar add up to 16 steps; the first bar is
    // 2+2+2+2+4+2+2 = 16. The violin and together sections reuse it on several instruments.
    const std::string theme =
        "a4:2 b4:2 c5:2 e5:2 a5:4 g#5:2 a5:2 | b5:2 a5:2 g#5:2 f5:2 e5:8 |"
        "d5:2 e5:2 f5:2 a5:2 d6:4 c6:2 a5:2 | b5:4 g#5:4 e5:8 |"
        "c6:3 b5:3 a5:2 e5:4 a5:4 | f5:3 e5:3 f5:2 a5:4 c6:4 | d6:4 a5:4 g#5:4 e5:4 | a5:12 r:4 |"
        "c5:2 f5:2 a5:2 c6:2 a5:4 f5:4 | d5:2 g5:2 b5:2 d6:2 b5:4 g5:4 |"
        "e5:2 g5:2 c6:2 e6:2 d6:4 c6:4 | c6:6 b5:2 a5:8 |"
        "f5:4 a5:4 d6:4 f6:4 | f6:6 d6:2 bb5:8 | g#5:4 b5:4 e6:4 d6:4 | b5:8 g#5:4 e5:4 |";

    // The bar count of 4 matches the four chords. The empty braces leave `parts` to be filled
    // next.
    Section intro{"intro", 4, "Am | Am | F | E", {}};
    // The horn stab pattern is silent for three bars and hits only in the fourth, on the E chord
    // before the theme. SnareIntoRoll is passed 4, which equals this section's bar count.
    intro.parts = {
        Arp(Inst::kSpiccato, 45, "0.0.1.0.2.0.1.0.").Gain(0.26).Pan(-0.2).Send(0.3),
        Bass(Inst::kTom, 45, "R..R..R.R...R.R.").Gain(0.3).Pan(0.25).Send(0.3),
        Bass(Inst::kRoundBass, 33, "R..R..R.R..R..R.").Gain(0.4),
        Stab(Inst::kHorn, 52, "................|................|................|X.....X.....X...")
            .Gain(0.22).Gate(0.5).Pan(-0.3).Send(0.35),
        Beat(Drum::kRim, "x.x..x.x.x..x.x.").Gain(0.1).Pan(0.4).Send(0.2),
        Beat(Drum::kKick, "x.....x.x.......").Gain(0.45),
        Beat(Drum::kSnare, SnareIntoRoll("............x...", 4)).Gain(0.24).Send(0.2),
    };

    // Sixteen bars, the same length as `chords` and `theme`.
    Section violin{"violin", 16, chords, {}};
    // The theme is doubled on spiccato at 0.12 against the violin's 0.42, with a gate of 0.6. The
    // snare pattern spans four bars, and only the fourth differs, with extra hits at its end.
    violin.parts = {
        Line(Inst::kViolin, theme).Gain(0.42).Send(0.3),
        Line(Inst::kSpiccato, theme).Gain(0.12).Gate(0.6).Pan(0.3).Send(0.3),
        Arp(Inst::kSpiccato, 45, "0.0.1.0.2.0.1.0.").Gain(0.18).Pan(-0.3).Send(0.3),
        Stab(Inst::kHorn, 52, "x.....x.....x...").Gain(0.12).Gate(0.4).Pan(0.3).Send(0.3),
        Bass(Inst::kRoundBass, 33, "R..R..R.R..R..R.").Gain(0.42),
        Beat(Drum::kKick, "x.....x.x.......").Gain(0.5),
        Beat(Drum::kSnare, "....x.......x...|....x.......x...|....x.......x...|....x.....x.x.xx")
            .Gain(0.32).Send(0.2),
        Beat(Drum::kClosedHat, "x.xxx.xxx.xxx.xx").Gain(0.08).Pan(0.3),
        Beat(Drum::kRim, "x.x..x.x.x..x.x.").Gain(0.06).Pan(-0.4).Send(0.2),
        Beat(Drum::kCrash, OncePer(8)).Gain(0.22).Pan(-0.3).Send(0.2),
    };

    // The rival's own theme, on the trumpet in C major.
    Section trumpet{"trumpet", 8, "C | G | Am | Em | F | C | Dm:8 G:8 | E", {}};
    // Eight bars, one for each chord, with bar 7 split as Dm:8 G:8. Each bar of the trumpet line
    // sums to 16, for example "e5:8 b4:8".
    trumpet.parts = {
        Line(Inst::kTrumpet, "g4:4 c5:4 e5:6 d5:2 | d5:8 b4:4 g4:4 | a4:4 c5:4 e5:6 f5:2 |"
                             "e5:8 b4:8 | a4:4 c5:4 f5:6 e5:2 | e5:8 g5:8 | f5:4 d5:4 b4:4 d5:4 |"
                             "e5:8 g#4:8 |")
            .Gain(0.46).Send(0.3),
        Pad(Inst::kHorn, 48).Gain(0.14).Pan(-0.3).Send(0.35),
        Arp(Inst::kSpiccato, 48, "0.1.2.1.0.1.2.1.").Gain(0.16).Pan(0.3).Send(0.3),
        Bass(Inst::kRoundBass, 33, "R.......R.R.....").Gain(0.42),
        Bass(Inst::kTimpani, 40, "R.......R.......").Gain(0.22).Send(0.3),
        Beat(Drum::kKick, "x.......x.......").Gain(0.48),
        Beat(Drum::kSnare, "....x.......x...").Gain(0.3).Send(0.2),
        Beat(Drum::kClosedHat, "x.x.x.x.x.x.x.x.").Gain(0.08).Pan(0.3),
        Beat(Drum::kCrash, OncePer(8)).Gain(0.2).Pan(-0.3).Send(0.2),
    };

    // Blow for blow: two bars each, one bar each, then together.
    Section exchange{"exchange", 8, "Am | Am | Dm | Dm | F | G | E | E", {}};
    // The two lines are joined with Rests so that they alternate. The violin plays bars 1–2, rests
    // for 2, plays bar 5, rests for 1, then plays bars 7–8. The trumpet rests for 2, plays bars
    // 3–4, rests for 1, then plays bars 6–8. Both totals reach eight bars if Rests(n) spans n
    // bars. Their opposite Pan values of 0.3 and -0.3 set the two apart.
    exchange.parts = {
        Line(Inst::kViolin, "e5:2 a5:2 c6:2 a5:2 e6:4 c6:4 | b5:2 a5:2 g#5:2 a5:2 e5:8 |" + Rests(2) +
                                "a5:2 c6:2 f6:2 c6:2 a5:4 f5:4 |" + Rests(1) + "g#5:4 b5:4 e6:8 | e6:16 |")
            .Gain(0.42).Pan(0.3).Send(0.3),
        Line(Inst::kTrumpet, Rests(2) + "d5:2 f5:2 a5:2 f5:2 d5:4 a4:4 | f4:2 a4:2 d5:2 e5:2 f5:8 |" +
                                 Rests(1) + "g4:2 b4:2 d5:2 b4:2 g5:4 d5:4 | e4:4 g#4:4 b4:8 | b4:16 |")
            .Gain(0.44).Pan(-0.3).Send(0.3),
        Arp(Inst::kSpiccato, 45, "0.0.1.0.2.0.1.0.").Gain(0.18).Send(0.3),
        Bass(Inst::kRoundBass, 33, "R..R..R.R..R..R.").Gain(0.42),
        Beat(Drum::kKick, "x.....x.x.......").Gain(0.5),
        Beat(Drum::kSnare, SnareIntoRoll("....x.......x...", 8)).Gain(0.3).Send(0.2),
        Beat(Drum::kClosedHat, "x.x.x.x.x.x.x.x.").Gain(0.08).Pan(0.3),
    };

    // The breakdown has no melodic Line. The snare pattern handed to SnareIntoRoll has no hits,
    // and that part swells with Swell(0.5, 1.0).
    Section breakdown{"breakdown", 8, "Am | Am | F | F | Dm | Dm | E | E", {}};
    breakdown.parts = {
        Arp(Inst::kSpiccato, 45, "0.0.0.1.0.0.2.1.").Gain(0.22).Pan(-0.25).Send(0.3),
        Pad(Inst::kTremolo, 45).Gain(0.14).Pan(0.3).Send(0.45).Swell(0.5, 1.2),
        Bass(Inst::kTom, 45, "R..R..R.R..R..R.").Gain(0.32).Pan(0.2).Send(0.3),
        Bass(Inst::kTimpani, 40, "R.......R.....R.").Gain(0.28).Send(0.3),
        Bass(Inst::kRoundBass, 33, "R...............").Gain(0.38),
        Beat(Drum::kRim, "x.x..x.x.x..x.x.").Gain(0.12).Pan(0.4).Send(0.25),
        Beat(Drum::kKick, "x.........x.....").Gain(0.45),
        Beat(Drum::kSnare, SnareIntoRoll("................", 8)).Gain(0.24).Send(0.2).Swell(0.5, 1.0),
    };

    // Together reuses `chords` and `theme` over 16 bars. Here the trumpet plays the theme with
    // Transpose(-12) under the violin, and strings add a third copy at low gain.
    Section together{"together", 16, chords, {}};
    together.parts = {
        Line(Inst::kViolin, theme).Gain(0.38).Pan(0.2).Send(0.3),
        Line(Inst::kTrumpet, theme).Transpose(-12).Gain(0.32).Pan(-0.2).Send(0.3),
        Line(Inst::kStrings, theme).Gain(0.12).Pan(0.35).Send(0.4),
        Pad(Inst::kHorn, 48).Gain(0.1).Pan(-0.35).Send(0.35),
        Arp(Inst::kSpiccato, 45, "0.0.1.0.2.0.1.0.").Gain(0.16).Pan(-0.3).Send(0.3),
        Bass(Inst::kRoundBass, 33, "R..R..R.R..R..R.").Gain(0.42),
        Bass(Inst::kTimpani, 40, TimpaniPhrase("R.......R.......")).Gain(0.24).Send(0.3),
        Beat(Drum::kKick, "x.....x.x.......").Gain(0.5),
        Beat(Drum::kSnare, "....x.......x...|....x.......x...|....x.......x...|....x.....x.x.xx")
            .Gain(0.32).Send(0.2),
        Beat(Drum::kClosedHat, "x.xxx.xxx.xxx.xx").Gain(0.08).Pan(0.3),
        Beat(Drum::kCrash, OncePer(4)).Gain(0.22).Pan(-0.3).Send(0.2),
    };

    // Both run down together and leap back to the top.
    Section run{"run", 4, "F | Dm | E | E", {}};
    // The run has four bars summing to 16 each: eight 2s in bars 1–2, four 4s in bar 3, and a
    // single 16 in bar 4. The violin and the trumpet (Transpose(-12)) share it, so they move in
    // step.
    const std::string runs = "f5:2 e5:2 d5:2 c5:2 b4:2 c5:2 d5:2 e5:2 | f5:2 a5:2 d6:2 a5:2 f5:2 d5:2 a4:2 d5:2 |"
                             "e5:4 g#5:4 b5:4 d6:4 | e6:16 |";
    // The timpani pattern thickens bar by bar: a hit every 4 steps in bars 1 and 2, every 2 steps
    // in bar 3, and every step in bar 4.
    run.parts = {
        Line(Inst::kViolin, runs).Gain(0.38).Pan(0.2).Send(0.3),
        Line(Inst::kTrumpet, runs).Transpose(-12).Gain(0.3).Pan(-0.2).Send(0.3),
        Pad(Inst::kHorn, 48).Gain(0.14).Send(0.35),
        Bass(Inst::kRoundBass, 33, "R.R.R.R.R.R.R.R.").Gain(0.42),
        Bass(Inst::kTimpani, 40, "R...R...R...R...|R...R...R...R...|R.R.R.R.R.R.R.R.|RRRRRRRRRRRRRRRR")
            .Gain(0.26).Send(0.3),
        Beat(Drum::kSnare, SnareIntoRoll("....x.......x...", 4)).Gain(0.3).Send(0.2),
        Beat(Drum::kKick, "x...x...x...x...").Gain(0.45),
    };

    // The list order matches the order in the header. The lengths are 4+16+8+8+8+16+4 = 64 bars.
    // At four beats a bar, 256 beats at 160 bpm last 96 seconds, as the header says.
    p.sections = {intro, violin, trumpet, exchange, breakdown, together, run};
    // room, damp, wet and seed are set once on the Piece rather than per section. Emperor uses
    // 0.75, 0.4 and 0.85, and Last uses 0.6, 0.45 and 0.75.
    p.room = 0.5;
    p.damp = 0.5;
    p.wet = 0.65;
    p.seed = 1111;
    return p;
}

// The emperor under the curse, G minor at 132: an organ and choir prelude, his march, an
// oboe's lament for the man he was, the curse chanted over a tolling bell, the march with
// the whole orchestra, and a held close. 56 bars, 102 seconds.
Piece Emperor() {
    Piece p;
    p.name = "emperor";
    p.bpm = 132;
    // Sixteen bars, with bars 7 and 14 split into two chords of 8 steps. Both the march and the
    // march-with-all sections use this line.
    const std::string chords =
        "Gm | Gm | Cm | D | Gm | Bb | Eb:8 Cm:8 | D | Eb | Bb | Cm | Gm | Eb | Cm:8 D:8 | Gm | D";
    // Sixteen bars, each adding up to 16; the first is 6+2+4+4. The trumpet, the horn at
    // Transpose(-12), and in tutti the strings all play it.
    const std::string march =
        "g4:6 d4:2 g4:4 bb4:4 | d5:8 c5:4 bb4:4 | c5:6 eb5:2 g5:4 eb5:4 | d5:8 a4:4 f#4:4 |"
        "g4:6 bb4:2 d5:4 g5:4 | f5:6 d5:2 bb4:4 d5:4 | eb5:4 g5:4 c5:4 eb5:4 | d5:12 r:4 |"
        "g5:6 f5:2 eb5:4 bb4:4 | d5:6 c5:2 bb4:4 f4:4 | g4:4 c5:4 eb5:4 g5:4 | bb5:8 a5:4 g5:4 |"
        "g5:6 f5:2 eb5:4 g5:4 | c6:4 g5:4 f#5:4 a5:4 | g5:8 d5:4 bb4:4 | a4:8 f#4:4 d4:4 |";
    // A four-bar snare pattern. Bars 2 and 3 repeat bar 2's figure, bar 1 differs only in its
    // first character, and bar 4 packs more hits at the end. Procession and tutti share it.
    const std::string snare = "X..x..x.x.x.x...|x..x..x.x.x.x...|x..x..x.x.x.x...|x..x..x.xxxxXxXX";

    // Four bars, one chord each. The bell holds one 16-step note per bar and moves only in bar 4,
    // to f#4 under the D chord.
    Section prelude{"prelude", 4, "Gm | Eb | Cm | D", {}};
    prelude.parts = {
        Pad(Inst::kOrgan, 43).Gain(0.2).Send(0.45),
        Pad(Inst::kChoir, 55).Gain(0.2).Pan(-0.25).Send(0.5).Swell(0.4, 1.0),
        Line(Inst::kBell, "g4:16 | g4:16 | g4:16 | f#4:16 |").Gain(0.2).Pan(0.3).Send(0.6),
        Bass(Inst::kTimpani, 31, "R...............|................|R...............|R.......R.R.RRRR")
            .Gain(0.32).Send(0.35),
        Bass(Inst::kRoundBass, 31, "R...............").Gain(0.35),
    };

    // The stored name is "march", even though the variable is called procession.
    Section procession{"march", 16, chords, {}};
    // The horn doubles the trumpet's march with Transpose(-12) at a lower gain (0.28 against
    // 0.44).
    procession.parts = {
        Line(Inst::kTrumpet, march).Gain(0.44).Send(0.3),
        Line(Inst::kHorn, march).Transpose(-12).Gain(0.28).Pan(-0.3).Send(0.35),
        Pad(Inst::kStrings, 55).Gain(0.14).Pan(0.3).Send(0.45),
        Pad(Inst::kOrgan, 43).Gain(0.08).Pan(-0.2).Send(0.4),
        Bass(Inst::kRoundBass, 31, "R.......5.......").Gain(0.45),
        Bass(Inst::kTimpani, 31, "R.......R.......").Gain(0.3).Send(0.3),
        Beat(Drum::kSnare, snare).Gain(0.22).Pan(0.2).Send(0.25),
        Beat(Drum::kKick, "x.......x.......").Gain(0.4),
        Beat(Drum::kCrash, OncePer(8)).Gain(0.18).Pan(-0.3).Send(0.3),
    };

    // What he was: the oboe over harp and strings, no drums.
    Section lament{"lament", 8, "Eb | Bb | Cm | Gm | Ab | Eb | Fm:8 Bb:8 | D", {}};
    // Eight bars, and the lament has no Beat parts. Each oboe bar sums to 16. The violin holds one
    // note per bar, except bar 7, where "ab3:8 bb3:8" follows the split Fm:8 Bb:8.
    lament.parts = {
        Line(Inst::kOboe, "g5:6 f5:2 eb5:8 | d5:6 c5:2 bb4:8 | c5:4 eb5:4 g5:6 f5:2 | d5:12 r:4 |"
                          "c5:6 eb5:2 ab5:8 | g5:6 f5:2 eb5:4 bb4:4 | ab4:4 c5:4 d5:4 f5:4 |"
                          "f#5:8 a5:4 d5:4 |")
            .Gain(0.42).Send(0.45),
        Arp(Inst::kHarp, 51, "0.1.2.3.2.1.2.3.").Gain(0.16).Pan(0.35).Send(0.45),
        Pad(Inst::kStrings, 51).Gain(0.14).Pan(-0.3).Send(0.55),
        Line(Inst::kViolin, "eb4:16 | d4:16 | c4:16 | bb3:16 | c4:16 | bb3:16 | ab3:8 bb3:8 | a3:16 |")
            .Gain(0.18).Pan(-0.2).Send(0.45),
        Bass(Inst::kRoundBass, 31, "R...............").Gain(0.32),
    };

    // The curse: the choir over organ and trembling strings, a bell tolling every bar.
    Section curse{"curse", 8, "Gm | Ebaug | Cm | D | Gm | Eb | Cm:8 Adim:8 | D", {}};
    // The choir holds one 16-step note per bar or two of 8 each. Repeat is given a one-bar bell
    // figure and 8, the section's bar count.
    curse.parts = {
        Line(Inst::kChoir, "d5:16 | eb5:8 b4:8 | c5:16 | d5:8 f#5:8 | g5:16 | g5:8 bb5:8 |"
                           "g5:8 eb5:8 | d5:16 |")
            .Gain(0.4).Send(0.5),
        Pad(Inst::kOrgan, 43).Gain(0.16).Pan(0.25).Send(0.4),
        Pad(Inst::kTremolo, 48).Gain(0.12).Pan(-0.3).Send(0.45).Swell(0.5, 1.3),
        Line(Inst::kBell, Repeat("g4:16 |", 8)).Gain(0.14).Pan(0.35).Send(0.6),
        Bass(Inst::kRoundBass, 31, "R...............").Gain(0.38),
        Bass(Inst::kTimpani, 31, "R.......R.......").Gain(0.3).Send(0.35).Swell(0.6, 1.2),
        Beat(Drum::kSnare, SnareIntoRoll("................", 8)).Gain(0.22).Send(0.25),
    };

    // The stored name is "march with all". It reuses `chords`, `march` and `snare` from the
    // procession and adds strings on the tune, a choir pad and a spiccato arp.
    Section tutti{"march with all", 16, chords, {}};
    tutti.parts = {
        Line(Inst::kTrumpet, march).Gain(0.42).Send(0.3),
        Line(Inst::kStrings, march).Gain(0.22).Pan(0.3).Send(0.45),
        Line(Inst::kHorn, march).Transpose(-12).Gain(0.28).Pan(-0.3).Send(0.35),
        Pad(Inst::kChoir, 55).Gain(0.16).Pan(0.25).Send(0.5),
        Pad(Inst::kOrgan, 43).Gain(0.1).Pan(-0.2).Send(0.4),
        Arp(Inst::kSpiccato, 43, "0.1.2.1.0.1.2.1.").Gain(0.14).Pan(-0.35).Send(0.3),
        Bass(Inst::kRoundBass, 31, "R.......5.......").Gain(0.45),
        Bass(Inst::kTimpani, 31, TimpaniPhrase("R.......R.......")).Gain(0.32).Send(0.3),
        Beat(Drum::kSnare, snare).Gain(0.24).Pan(0.2).Send(0.25),
        Beat(Drum::kKick, "x.......x.......").Gain(0.45),
        Beat(Drum::kCrash, OncePer(4)).Gain(0.2).Pan(-0.3).Send(0.3),
    };

    // Four bars. The timpani quickens from single hits in bars 1–2 to four hits in bar 3, then
    // denser hits through bar 4.
    Section close{"close", 4, "Eb | Cm | D | D", {}};
    close.parts = {
        Pad(Inst::kHorn, 48).Gain(0.24).Send(0.4),
        Pad(Inst::kTrumpet, 55).Gain(0.14).Pan(0.3).Send(0.4),
        Pad(Inst::kChoir, 55).Gain(0.16).Pan(-0.25).Send(0.5),
        Bass(Inst::kRoundBass, 31, "R...............").Gain(0.4),
        Bass(Inst::kTimpani, 31, "R...............|R...............|R...R...R...R...|R.R.R.R.RRRRRRRR")
            .Gain(0.3).Send(0.35),
        Beat(Drum::kCrash, OncePer(4)).Gain(0.18).Pan(-0.3).Send(0.3),
    };

    // The lengths are 4+16+8+8+16+4 = 56 bars. At four beats a bar, 224 beats at 132 bpm take
    // about 101.8 seconds, which the header rounds to 102.
    p.sections = {prelude, procession, lament, curse, tutti, close};
    p.room = 0.75;
    p.damp = 0.4;
    p.wet = 0.85;
    p.seed = 1212;
    return p;
}

// The last battle, B minor at 176: a choir prelude, a driving theme for strings and
// trumpets, the title's fanfare in D at half speed over the battle drums, a chant, a
// trumpet call, the theme with choir, and held brass back to the prelude. 84 bars,
// 115 seconds.
Piece Last() {
    Piece p;
    p.name = "last";
    p.bpm = 176;
    // Sixteen bars, with bar 7 split as Em:8 F#:8. The theme and theme-with-choir sections share
    // it.
    const std::string chords =
        "Bm | Bm | G | A | Bm | Bm | Em:8 F#:8 | Bm | G | A | F#m | Bm | G | Em | F# | F#";
    // Sixteen bars, each summing to 16; the first is 3+3+2+4+2+2. The battle and again sections
    // both reuse it.
    const std::string theme =
        "b4:3 d5:3 f#5:2 b5:4 a5:2 f#5:2 | d6:6 c#6:2 b5:8 | g5:3 b5:3 d6:2 g5:4 f#5:2 g5:2 |"
        "a5:8 e5:4 c#5:4 | b4:3 d5:3 f#5:2 b5:4 c#6:2 d6:2 | f#6:6 e6:2 d6:8 |"
        "e6:4 b5:4 a#5:4 c#6:4 | b5:12 r:4 | d5:4 g5:4 b5:6 a5:2 | c#6:4 a5:4 e5:8 |"
        "f#5:4 a5:4 c#6:6 b5:2 | d6:8 b5:8 | b5:6 a5:2 g5:4 d5:4 | e5:4 g5:4 b5:4 e6:4 |"
        "f#6:6 e6:2 c#6:4 a#5:4 | f#5:16 |";

    // Four bars. The bell holds b4 for three bars, then drops to a#4 under F#.
    Section prelude{"prelude", 4, "Bm | G | Em | F#", {}};
    prelude.parts = {
        Pad(Inst::kChoir, 54).Gain(0.24).Send(0.5).Swell(0.4, 1.1),
        Pad(Inst::kOrgan, 47).Gain(0.16).Pan(0.25).Send(0.4),
        Line(Inst::kBell, "b4:16 | b4:16 | b4:16 | a#4:16 |").Gain(0.16).Pan(-0.3).Send(0.6),
        Bass(Inst::kTimpani, 35, "R...............|R...............|R...............|R...R...R.R.RRRR")
            .Gain(0.32).Send(0.35),
        Bass(Inst::kSynthBass, 35, "R...............").Gain(0.34).Gate(0.8),
    };

    // The stored name is "theme". The trumpet plays the theme with Transpose(-12) beneath the
    // violin and strings.
    Section battle{"theme", 16, chords, {}};
    battle.parts = {
        Line(Inst::kViolin, theme).Gain(0.34).Send(0.3),
        Line(Inst::kStrings, theme).Gain(0.18).Pan(0.3).Send(0.4),
        Line(Inst::kTrumpet, theme).Transpose(-12).Gain(0.34).Pan(-0.2).Send(0.3),
        Pad(Inst::kHorn, 47).Gain(0.12).Pan(-0.35).Send(0.35),
        Arp(Inst::kSpiccato, 47, "0.0.1.0.2.0.1.0.").Gain(0.18).Pan(0.35).Send(0.3),
        Bass(Inst::kSynthBass, 35, "R.RRR.RRR.RRR.RR").Gain(0.42).Gate(0.7),
        Bass(Inst::kTimpani, 35, TimpaniPhrase("R.......R.......")).Gain(0.26).Send(0.3),
        Beat(Drum::kKick, "x...x...x...x..x").Gain(0.5),
        Beat(Drum::kSnare, "....x.......x...|....x.......x...|....x.......x...|....x...x.x.xxxx")
            .Gain(0.34).Send(0.2),
        Beat(Drum::kClosedHat, "x.x.x.x.x.x.x.x.").Gain(0.1).Pan(0.3),
        Beat(Drum::kCrash, OncePer(4)).Gain(0.24).Pan(-0.3).Send(0.25),
    };

    // The title's fanfare in D at half speed, over the battle's drums.
    Section resolve{"title fanfare", 24, Augment(TitleChords(), 16), {}};
    // The transpose is set on the Section itself, unlike the per-part Transpose calls elsewhere.
    // The header describes this section as in D.
    resolve.transpose = 2;
    // With bar 16, Augment doubles every written length. The result is built once and shared by
    // the horn, strings and trumpet, which keeps the three lines identical.
    const std::string fanfare = Augment(TitleMelody(), 16);
    // The timpani pattern is two bars long, with one hit in each bar at different steps. The crash
    // uses OncePer(8) here, where the surrounding sections use OncePer(4).
    resolve.parts = {
        Line(Inst::kHorn, fanfare).Gain(0.42).Send(0.35),
        Line(Inst::kStrings, fanfare).Gain(0.24).Pan(0.3).Send(0.45),
        Line(Inst::kTrumpet, fanfare).Gain(0.16).Pan(-0.25).Send(0.35),
        Pad(Inst::kChoir, 54).Gain(0.12).Pan(-0.3).Send(0.5),
        Arp(Inst::kSpiccato, 50, "0.1.2.1.0.1.2.1.").Gain(0.16).Pan(0.35).Send(0.3),
        Arp(Inst::kHarp, 62, "0123").Gain(0.08).Pan(-0.4).Send(0.4),
        Bass(Inst::kSynthBass, 35, "R.R.O.R.R.R.O.R.").Gain(0.4).Gate(0.7),
        Bass(Inst::kTimpani, 35, "R...............|........R.......").Gain(0.26).Send(0.3),
        Beat(Drum::kKick, "x.......x.x.....").Gain(0.5),
        Beat(Drum::kSnare, "....x.......x...").Gain(0.3).Send(0.2),
        Beat(Drum::kClosedHat, "x.x.x.x.x.x.x.x.").Gain(0.1).Pan(0.3),
        Beat(Drum::kCrash, OncePer(8)).Gain(0.22).Pan(-0.3).Send(0.25),
    };

    // Eight bars. The choir holds one note per bar, except bars 3 and 7, which split into two
    // notes of 8 steps.
    Section chant{"chant", 8, "Bm | G | Em | F# | Bm | C | Em:8 F#:8 | F#", {}};
    chant.parts = {
        Line(Inst::kChoir, "f#4:16 | g4:16 | g4:8 b4:8 | a#4:16 | b4:16 | c5:16 | b4:8 a#4:8 | c#5:16 |")
            .Gain(0.44).Send(0.5),
        Pad(Inst::kOrgan, 47).Gain(0.16).Pan(0.25).Send(0.4),
        Pad(Inst::kTremolo, 47).Gain(0.12).Pan(-0.3).Send(0.45),
        Bass(Inst::kSynthBass, 35, "R.......R.......").Gain(0.38).Gate(0.7),
        Bass(Inst::kTimpani, 35, "R...............").Gain(0.34).Send(0.35),
        Beat(Drum::kKick, "x.......x.......").Gain(0.5),
        Beat(Drum::kSnare, "........x.......").Gain(0.3).Send(0.3),
        Beat(Drum::kCrash, OncePer(4)).Gain(0.18).Pan(-0.3).Send(0.3),
    };

    // Eight bars. Each trumpet bar sums to 16, for example 3+1+4+8. The horn holds one 16-step
    // note per bar beneath it.
    Section call{"trumpet call", 8, "G | A | F#m | Bm | G | A | Bm:8 G:8 | F#", {}};
    call.parts = {
        Line(Inst::kTrumpet, "d5:3 d5:1 g5:4 b5:8 | c#6:3 b5:1 a5:4 e5:8 | f#5:3 f#5:1 a5:4 c#6:8 |"
                             "d6:6 c#6:2 b5:8 | g5:3 g5:1 b5:4 d6:8 | e6:6 d6:2 c#6:8 |"
                             "d6:4 f#6:4 d6:4 b5:4 | c#6:8 a#5:8 |")
            .Gain(0.42).Send(0.3),
        Line(Inst::kHorn, "b3:16 | c#4:16 | c#4:16 | d4:16 | b3:16 | c#4:16 | d4:16 | c#4:16 |")
            .Gain(0.26).Pan(-0.3).Send(0.35),
        Arp(Inst::kSpiccato, 47, "0.1.2.0.1.2.0.1.").Gain(0.18).Pan(0.3).Send(0.3),
        Bass(Inst::kSynthBass, 35, "R.RRR.RRR.RRR.RR").Gain(0.42).Gate(0.7),
        Bass(Inst::kTimpani, 35, "R...R...R...R...").Gain(0.24).Send(0.3).Swell(0.6, 1.2),
        Beat(Drum::kKick, "x...x...x...x...").Gain(0.5),
        Beat(Drum::kSnare, SnareIntoRoll("....x.......x...", 8)).Gain(0.32).Send(0.2),
        Beat(Drum::kClosedHat, "x.x.x.x.x.x.x.x.").Gain(0.1).Pan(0.3),
        Beat(Drum::kCrash, OncePer(4)).Gain(0.22).Pan(-0.3).Send(0.25),
    };

    // Reuses `chords` and `theme`. The trumpet and the choir both take Transpose(-12), and the
    // choir sits at a low gain of 0.16.
    Section again{"theme with choir", 16, chords, {}};
    again.parts = {
        Line(Inst::kViolin, theme).Gain(0.32).Send(0.3),
        Line(Inst::kTrumpet, theme).Transpose(-12).Gain(0.34).Pan(-0.2).Send(0.3),
        Line(Inst::kChoir, theme).Transpose(-12).Gain(0.16).Pan(0.3).Send(0.45),
        Pad(Inst::kOrgan, 47).Gain(0.08).Pan(0.25).Send(0.4),
        Arp(Inst::kSpiccato, 47, "0.0.1.0.2.0.1.0.").Gain(0.16).Pan(0.35).Send(0.3),
        Bass(Inst::kSynthBass, 35, "R.RRR.RRR.RRR.RR").Gain(0.42).Gate(0.7),
        Bass(Inst::kTimpani, 35, TimpaniPhrase("R.......R.......")).Gain(0.28).Send(0.3),
        Beat(Drum::kKick, "x...x...x...x..x").Gain(0.5),
        Beat(Drum::kSnare, "....x.......x...|....x.......x...|....x.......x...|....x...x.x.xxxx")
            .Gain(0.34).Send(0.2),
        Beat(Drum::kClosedHat, "x.x.x.x.x.x.x.x.").Gain(0.1).Pan(0.3),
        Beat(Drum::kCrash, OncePer(4)).Gain(0.24).Pan(-0.3).Send(0.25),
    };

    // Eight bars. The horn climbs one held note per bar and splits bar 8 into a#5:8 c#6:8. The
    // timpani quickens across the last two bars.
    Section held{"held brass", 8, "G | A | Bm | Bm | G | A | F# | F#", {}};
    held.parts = {
        Line(Inst::kHorn, "d5:16 | e5:16 | f#5:16 | f#5:16 | g5:16 | a5:16 | a#5:16 | a#5:8 c#6:8 |")
            .Gain(0.4).Send(0.4),
        Pad(Inst::kTrumpet, 54).Gain(0.14).Pan(0.3).Send(0.4).Swell(0.6, 1.2),
        Pad(Inst::kChoir, 54).Gain(0.16).Pan(-0.3).Send(0.5),
        Bass(Inst::kSynthBass, 35, "R.......R.......").Gain(0.4).Gate(0.7),
        Bass(Inst::kTimpani, 35, "R.......R.......|R.......R.......|R...R...R...R...|R.R.R.R.RRRRRRRR")
            .Gain(0.28).Send(0.35),
        Beat(Drum::kKick, "x.......x.......").Gain(0.45),
        Beat(Drum::kCrash, OncePer(4)).Gain(0.2).Pan(-0.3).Send(0.3),
    };

    // The lengths are 4+16+24+8+8+16+8 = 84 bars. At four beats a bar, 336 beats at 176 bpm take
    // about 114.5 seconds, which the header gives as 115.
    p.sections = {prelude, battle, resolve, chant, call, again, held};
    p.room = 0.6;
    p.damp = 0.45;
    p.wet = 0.75;
    p.seed = 1313;
    return p;
}

}  // namespace soundgen
