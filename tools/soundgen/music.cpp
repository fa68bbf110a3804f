#include "music.h"

#include "music_parts.h"

namespace soundgen {

std::string Rests(int bars, int steps_per_bar) {
    return Repeat("r:" + std::to_string(steps_per_bar) + " |", bars);
}

std::string OncePer(int bars, int steps_per_bar) {
    return "X" + std::string(static_cast<std::size_t>(bars * steps_per_bar - 1), '.');
}

std::string TimpaniPhrase(const std::string& bar) { return bar + bar + bar + "R.......R.R.RRRR"; }

std::string SnareIntoRoll(const std::string& bar, int bars) {
    return Repeat(bar, bars - 1) + "x.x.x.x.xxxxXxXX";
}

std::string TitleMelody() {
    return "g4:3 g4:1 c5:8 e5:4 | d5:6 c5:2 b4:4 g4:4 | a4:6 b4:2 c5:4 e5:4 | f5:8 c5:4 a4:4 |"
           "g4:3 g4:1 c5:8 e5:4 | f5:4 a5:4 g5:4 f5:4 | e5:6 d5:2 c5:4 e5:4 | d5:12 b4:2 d5:2 |"
           "c6:8 a5:4 f5:4 | b5:6 a5:2 g5:4 d5:4 | e5:4 g5:4 a5:4 c6:4 | a5:4 f5:4 g5:8 |";
}

std::string TitleChords() { return "C G Am F | C F:8 G:8 C G | F G Em:8 Am:8 F:8 G:8"; }

std::vector<Piece> MusicPieces() {
    std::vector<Piece> pieces = {Title(),  World(),   Enemy(), Battle(), Boss(),  Calm(),
                                 Tense(),  Sad(),     Hope(),  Rival(),  Emperor(), Last()};
    // The game registers the title at full base volume while bgm.csv gives the other
    // pieces 230; the title is rendered that much quieter so all of them meet.
    pieces.front().level = 230.0 / 255.0;
    return pieces;
}

}  // namespace soundgen
