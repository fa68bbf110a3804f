// The pieces of the game's music, one function each, and what their scores share.
#pragma once

#include <string>

#include "score.h"

namespace soundgen {

// Bars of rest for a Line.
std::string Rests(int bars, int steps_per_bar = 16);
// One accented hit at the start of every `bars` bars, for crashes.
std::string OncePer(int bars, int steps_per_bar = 16);
// Four bars of timpani: three of `bar`, then roots rolling into the next phrase.
std::string TimpaniPhrase(const std::string& bar);
// A snare pattern of `bars` bars whose last bar is a roll into the next section.
std::string SnareIntoRoll(const std::string& bar, int bars);

// The title's twelve-bar fanfare in C, which the last battle quotes.
std::string TitleMelody();
std::string TitleChords();

Piece Title();    // heroic C major: fanfare, woodwind interlude, horn build, fanfare in D
Piece World();    // travelling F major: flute, clarinet in D minor, violin, horn bridge
Piece Calm();     // village waltz in G: clarinet, flute in E minor, violin, oboe dance
Piece Hope();     // warm D major: horn, strings, a quiet piano break, the tutti
Piece Enemy();    // standard battle, D minor
Piece Battle();   // second battle, E minor
Piece Boss();     // boss, C minor
Piece Rival();    // a duel with a rival: violin against trumpet, A minor
Piece Emperor();  // the cursed emperor: a march in G minor, choir and organ
Piece Last();     // the last battle, B minor, quoting the title
Piece Tense();    // suspense, E phrygian
Piece Sad();      // sorrow, D minor

}  // namespace soundgen
