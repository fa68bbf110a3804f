// What the pictures are drawn from: the content tables that name places, scenes, field
// types and jobs, and the portrait descriptor of the people. Missing tables fall back to
// built-in lists so the generator always has something to draw.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "canvas.h"

namespace art {

struct Place {
    std::string name;
    double x = 0;
    double y = 0;
};

struct FieldKind {
    std::string name;
    Rgb grid;  // the colour the game draws the hex grid in
};

struct JobInfo {
    int number = 0;
    std::string name;
    std::array<int, 2> weapons{-1, -1};  // weapon kinds 0..5, -1 for none
};

enum class HairStyle { Short, Long, Ponytail, Spiky, Bob, Twintail, Bald, Swept, Braid, Wild, Bun };
enum class Age { Child, Young, Adult, Old };
// Small is a child's figure: a head shorter than a grown-up's, with a larger head.
enum class Build { Slim, Normal, Big, Small };

// One row of content/art/portraits.csv.
struct Person {
    int number = 0;
    bool sprite = true;
    bool female = false;
    Age age = Age::Young;
    HairStyle hair = HairStyle::Short;
    Rgb hair_color = Hex(0x4A3020);
    Rgb eye_color = Hex(0x3A5A8A);
    Rgb skin = Hex(0xF6D8C0);
    Rgb outfit = Hex(0x3A5A9A);
    Rgb trim = Hex(0xD8B860);
    std::vector<std::string> accessories;  // "circlet", "helmet", "beard", ...
    int weapon = 0;                        // weapon kind of the sprite, -1 for none
    Build build = Build::Normal;

    bool Has(const std::string& accessory) const;
};

struct Sources {
    std::vector<Place> places;
    std::vector<std::string> scenes;  // story-scene backgrounds, sn/<name>.jpg
    std::vector<FieldKind> fields;
    std::vector<JobInfo> jobs;
    std::vector<Person> people;  // in table order; always holds the numbers 0..5
};

// Reads the tables under `content` (UTF-8). Problems are reported on stderr and the
// built-in list is used instead.
Sources LoadSources(const std::filesystem::path& content);

// Parsers of single tables, also used by the fallbacks.
std::vector<Person> ParsePortraits(const std::vector<std::vector<std::string>>& rows);
HairStyle HairStyleOf(const std::string& name);

}  // namespace art
