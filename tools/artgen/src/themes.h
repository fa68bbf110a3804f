// Choosing a look from a content name: field types and story backgrounds are named in
// Japanese by the content author, and the name decides what is drawn.
#pragma once

#include <string>

namespace art {

enum class FieldStyle { Grass, Forest, Waste, Snow, Cave, Castle };

enum class SceneKind {
    Village,
    Forest,
    Road,
    Castle,
    Town,
    Wasteland,
    Snowfield,
    Cave,
    Temple,
    Camp,
    Harbour,
    Throne,
    Tavern
};

enum class TimeOfDay { Day, Evening, Night };

// By keywords in the name (平原, 森, 荒, 雪, 洞, 城 ...); an unknown name gets a style
// chosen from its hash so it is still stable.
FieldStyle FieldStyleOf(const std::string& name);
SceneKind SceneKindOf(const std::string& name);
// 夜 makes a night scene, 夕 or 黄昏 an evening one.
TimeOfDay TimeOfDayOf(const std::string& name);

}  // namespace art
