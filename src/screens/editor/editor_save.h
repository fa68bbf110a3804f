// Writing the field as a stage table: the story format (fixed placements) and the free
// format (enemy types, spawn and sortie cells), Shift-JIS with CR LF line ends as the
// table reader expects, under "data/csv/st/".
#pragma once

#include <optional>
#include <string>

#include "rules/battle/battle_state.h"
#include "screens/editor/editor_state.h"

inline constexpr const char* kStageTableFolder = "data/csv/st";

// The file name for a typed name (Shift-JIS), with ".csv" appended unless the name
// already contains it; nothing when the name is refused: empty, or holding "/", "\",
// "..", ":" or a control character, or ending inside a two-byte character. A two-byte
// character whose second byte is 0x5C ("表") is no "\".
std::optional<std::string> StageFileName(const std::string& typed_sjis);

// The whole story table: the header of the stage loaded into the editor (or the fixed
// default header), then 13 rows of 17 field cells.
std::string StoryTableText(const BattleState& b);
// The whole free table: the fixed header, the enemy types set in slot order, then 13
// rows of 17 field cells with only spawn and sortie cells.
std::string FreeTableText(const BattleState& b, const EditorState& e);

// Writes a table as kStageTableFolder/name through a temporary file and a rename, so an
// existing table is replaced whole or not at all (an installed game writes into the
// player's data folder instead, see kit/file_roots.h). False when it cannot be written.
bool WriteStageTable(const std::string& file_name_sjis, const std::string& text);
