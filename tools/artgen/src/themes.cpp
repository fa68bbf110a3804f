/*
 * Turns a content name into a drawing choice. Each function walks an ordered keyword table and
 * returns the first entry whose word occurs anywhere in the name, so earlier entries win when
 * several match. A name with no keyword falls back to its SeedOf hash, which keeps the choice the
 * same between runs.
 */
#include "themes.h"

#include <array>
#include <utility>

#include "noise.h"

namespace art {

namespace {

bool Contains(const std::string& name, const char* word) {
    return name.find(word) != std::string::npos;
}

}  // namespace

FieldStyle FieldStyleOf(const std::string& name) {
    // Order matters: 雪原 is snow before 原 is grass, 城内 is a hall before anything else.
    const std::array<std::pair<const char*, FieldStyle>, 16> kWords{{
        {"城", FieldStyle::Castle},
        {"館", FieldStyle::Castle},
        {"殿", FieldStyle::Castle},
        {"雪", FieldStyle::Snow},
        {"氷", FieldStyle::Snow},
        {"洞", FieldStyle::Cave},
        {"窟", FieldStyle::Cave},
        {"坑", FieldStyle::Cave},
        {"荒", FieldStyle::Waste},
        {"砂", FieldStyle::Waste},
        {"岩", FieldStyle::Waste},
        {"森", FieldStyle::Forest},
        {"林", FieldStyle::Forest},
        {"平", FieldStyle::Grass},
        {"草", FieldStyle::Grass},
        {"原", FieldStyle::Grass},
    }};
    // First match in table order, so 城内 stops at 城 and is a castle.
    for (const auto& [word, style] : kWords)
        if (Contains(name, word)) return style;
    return static_cast<FieldStyle>(SeedOf(name) % 6);
}

// Compound words come before their parts. 城下町 matches 城下 and becomes Town rather than Castle, and
// 街道 becomes Road before 街 could make it Town.
SceneKind SceneKindOf(const std::string& name) {
    const std::array<std::pair<const char*, SceneKind>, 24> kWords{{
        {"酒場", SceneKind::Tavern},  {"玉座", SceneKind::Throne},  {"謁見", SceneKind::Throne},
        {"城下", SceneKind::Town},    {"港", SceneKind::Harbour},   {"船", SceneKind::Harbour},
        {"神殿", SceneKind::Temple},  {"聖", SceneKind::Temple},    {"教会", SceneKind::Temple},
        {"野営", SceneKind::Camp},    {"陣", SceneKind::Camp},      {"洞", SceneKind::Cave},
        {"窟", SceneKind::Cave},      {"雪", SceneKind::Snowfield}, {"荒", SceneKind::Wasteland},
        {"砂", SceneKind::Wasteland}, {"城", SceneKind::Castle},    {"砦", SceneKind::Castle},
        {"街道", SceneKind::Road},    {"道", SceneKind::Road},      {"町", SceneKind::Town},
        {"街", SceneKind::Town},      {"森", SceneKind::Forest},    {"村", SceneKind::Village},
    }};
    for (const auto& [word, kind] : kWords)
        if (Contains(name, word)) return kind;
    // The hash modulo 12 picks one of the first twelve kinds, Village through Throne.
    return static_cast<SceneKind>(SeedOf(name) % 12);
}

TimeOfDay TimeOfDayOf(const std::string& name) {
    // Night is tested first, so a name with both 夜 and 夕 is a night scene.
    if (Contains(name, "夜")) return TimeOfDay::Night;
    if (Contains(name, "夕") || Contains(name, "黄昏")) return TimeOfDay::Evening;
    return TimeOfDay::Day;
}

}  // namespace art
