// The script interpreter that plays the active scenario script over every scene.
#pragma once

#include <string>
#include <string_view>

#include "data/text/text_list.h"
#include "rules/core/scene_id.h"

class ScriptBattleView;

// At most this many command lines run in one frame: a script that jumps back above
// itself with no page in between goes on in the next frame instead of holding the game.
constexpr int kCommandsPerFrame = 1000;

// The music a script line makes the scene preload when it is built: a "\Sound(" line
// names it only when a comma follows its channel (",BGM," or ",0,"). Empty for any other.
std::string PreloadedMusic(std::string_view line);

// Resets the message window, finds the first page and preloads the music and
// backgrounds the active script names. Part of every scene's construction.
void PrepareScriptDisplay();
// One step of the active script; true when it consumed the frame (the scene's own update
// is then skipped). `battle` is the running battle in the battle scene, else nullptr.
bool ScriptStep(SceneId scene, ScriptBattleView* battle);

// Runs one command line given without its backslash; a script that stays active moves
// on to its next line.
void ExecuteCommand(std::string_view text);
// Puts `index` on the label line named `label`, searching from the start or from `index`
// up to (not including) `limit`; leaves it unchanged when there is none. The caller's
// next advance moves on to the line after the label.
bool JumpToLabel(const TextList& script, std::int32_t& index, std::string_view label,
                 int limit, bool from_start);
