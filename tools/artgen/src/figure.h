// The small battle figures (32 x 32 per facing). A figure is a few cylinders and a
// sphere seen from six headings, so the face, the back, the hair and the weapon hand
// move round consistently from one facing to the next.
#pragma once

#include <cairo.h>

#include "canvas.h"
#include "sources.h"

namespace art {

enum class Armor { Cloth, Light, Heavy, Robe };
enum class Headgear { None, Helmet, Hood, WizardHat, Circlet, Crown, Bandana, Horns };
enum class Creature { Person, Wolf, Slime };

struct FigureLook {
    Creature creature = Creature::Person;
    Rgb skin = Hex(0xF6D8C0);
    Rgb hair = Hex(0x4A3020);
    Rgb eyes = Hex(0x2A3A5A);
    Rgb outfit = Hex(0x3A5A9A);
    Rgb trim = Hex(0xD8B860);
    Rgb legs = Hex(0x4A4038);
    Rgb boots = Hex(0x5A3A24);
    Rgb metal = Hex(0xB8C0CC);
    HairStyle hair_style = HairStyle::Short;
    Armor armor = Armor::Cloth;
    Headgear headgear = Headgear::None;
    bool cape = false;
    Rgb cape_color = Hex(0x8A2030);
    int weapon = -1;    // main hand: weapon kind 0..5, -1 for none
    int off_hand = -1;  // second kind: 0 gives a shield, 4 a book, 5 a spirit flame
    Build build = Build::Normal;
    bool beard = false;
    bool ornate = false;    // gold edging and a faint aura for the hero jobs
    bool huge = false;      // the main-hand weapon oversized: a great hammer, a great sword
    bool aura = false;      // a halo and rising wisps in the trim colour behind the figure
    bool spectral = false;  // no legs: the body fades into tatters; the eyes glow
    bool goggles = false;   // a pair of goggles pushed up on the forehead
};

// Draws the figure into the 32 x 32 box at the origin. `heading` is in degrees: 0 faces
// the viewer, 90 faces right, 180 shows the back. Left-facing frames are drawn by the
// caller as mirror images.
void DrawFigure(cairo_t* cr, const FigureLook& look, double heading);

// The six facings of one sheet, frame n facing direction 2n (up, upper right, lower
// right, down, lower left, upper left), into a 192 x 32 canvas.
void DrawFigureSheet(Canvas& sheet, const FigureLook& look);

}  // namespace art
