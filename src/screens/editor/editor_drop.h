// A stage table dropped onto the window: its name says which stage it holds ("st_" and
// the stage key), and that stage is loaded into the field to be edited and saved again.
#pragma once

#include <optional>
#include <string>

#include "data/tables/defs.h"

// The stage key of a dropped file's path (Shift-JIS): the file name up to its first ".",
// without "st_". Nothing unless the name starts with "st_" and the key is made of
// decimal numbers joined by "_".
std::optional<std::string> DroppedStageKey(const std::string& path_sjis);

// The stage record the key names, by the kind of the key's second "_" piece (or of the
// key itself when it has none): a story key or an extra stage number; nullptr for free
// stages and anything else. The dropped file itself is read (never run) when it can be,
// and replaces the record, so a table saved a moment ago opens as saved; the record
// keeps its texts.
StageDef* DroppedStageRecord(const std::string& key, const std::string& path_sjis);
