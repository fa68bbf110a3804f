// The player data of a point of the story: a new game's data, then every chapter before
// that point won in order. Works on the game's globals (database, player data, script
// state) in a game folder whose tables are loaded and whose save files are read.
#pragma once

#include <array>
#include <cstdint>

#include "data/tables/defs.h"

// Whether the game has a table for stage n: story stages by difficulty and variant (the
// story's choices pick a variant), free and extra stages one table for both difficulties
// and only variant 0. Read in the working directory.
bool StageHasTable(int stage, int difficulty, int variant = 0);
// The number of story chapters written: one past the last story stage with a table on
// either difficulty (0 when there is none). The chapters and their scripts are the same
// on both; only the tables differ.
int StoryLength();

// Where in the story a stage is played: after `chapters` chapters were won (story stage n
// is played after n). `offered` is false for a free or extra stage that the story has
// not put on the world map by its end; it is then played with the party of the end.
struct StoryPoint {
    int chapters = 0;
    bool offered = true;
};

class StoryReplay {
  public:
    // Remembers the character values of the loaded tables: result scripts raise them
    // (the State command), and every replay must start from the tables again.
    StoryReplay();

    // Sets the live player data to a new game's on `difficulty`, then wins chapters
    // 0 .. chapters - 1 in order. False (nothing usable) without initial player data.
    bool Prepare(int chapters, int difficulty);
    // The point a stage is first played at: a story stage after the chapters before it;
    // a free or extra stage as soon as a world place offers it (at the new game or after a
    // chapter's victory), else at the end of the written story.
    StoryPoint PointOf(int stage, int difficulty);

  private:
    struct PersonValues {
        std::int32_t hp_bonus = 0;
        std::int32_t defence = 0;
        std::array<std::int32_t, kWeaponKinds> extra_damage{};
    };
    void RestorePersons() const;
    bool NewGame(int difficulty) const;

    std::array<PersonValues, kTableSize> persons_;
};

// What the stage's before script does to the sortie: its Limit commands keep members
// out (the only command of a before script that reaches the battle besides the variant
// choice, which the caller makes).
void KeepOutLimited(int stage);

// What a story victory writes before the next chapter: the reward, the place cleared,
// the result script's commands, the story moved on and the next chapter offered.
void WinChapter(int chapter);
