// The player's comfort settings beyond the two volumes: kept in the settings file after
// the volumes, read by the rules and the screens alike. Their defaults are the game as it
// was designed; a settings file without them reads as the defaults.
#pragma once

#include <cstdint>

// How many frames the battle shows of what it animates: every frame at Normal; at Fast the
// computer sides' moves, effects and damage numbers are shortened; at Fastest those show
// only a few frames each and the player's own are shortened too. The outcome never changes.
enum class BattleSpeed : std::uint8_t { Normal = 0, Fast = 1, Fastest = 2 };

struct ComfortSettings {
    bool fullscreen = false;      // the window was fullscreen when the game last ended
    bool auto_advance = false;    // script pages turn by themselves after a pause
    BattleSpeed battle_speed = BattleSpeed::Normal;
    bool colour_safe = false;     // the field's highlights in the colour-safe palette
    bool rewind_on_hard = false;  // turns may be rewound on hard difficulty as well

    bool operator==(const ComfortSettings&) const = default;
};
