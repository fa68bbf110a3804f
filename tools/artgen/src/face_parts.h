// What the portrait modules share: the measurements of a face, the outline helpers and the
// parts each module draws. Hair and headgear live in files of their own.
#pragma once

#include <cairo.h>

#include "canvas.h"
#include "sources.h"

namespace art::portrait {

inline constexpr double kCx = 96;
inline constexpr Rgb kLine = Hex(0x2A1A1C);  // portrait outline colour

enum class Mood { Neutral = 0, Smile = 1, Angry = 2 };

// Measurements of one face.
struct Shape {
    double top;     // top of the skull
    double eye_y;   // eye line
    double eye_dx;  // half the distance between the eyes
    double eye_w;   // eye half width
    double eye_h;   // eye height
    double cheek;   // half width at the cheeks
    double jaw;     // half width at the jaw corners
    double chin;    // chin y
    double mouth_y;
    bool big_eyes;  // larger irises and lashes
};

Shape ShapeOf(const Person& p);

void Outline(cairo_t* cr, Rgb fill, double width = 2.6);
void Line(cairo_t* cr, Rgb c, double width, double alpha = 1.0);
// The outline of the face from the skull to the chin, as the current path.
void FacePath(cairo_t* cr, const Shape& s);

// The part of the hair behind the head and shoulders (face_hair.cpp).
void HairBack(cairo_t* cr, const Person& p, const Shape& s);
// The hair over the forehead and at the sides of the face (face_hair.cpp).
void HairFront(cairo_t* cr, const Person& p, const Shape& s);
// Headgear, glasses, patches and jewellery over the finished face (face_extras.cpp).
void Extras(cairo_t* cr, const Person& p, const Shape& s);
// A halo and flames in the trim colour behind the whole bust (face_extras.cpp).
void Aura(cairo_t* cr, const Person& p);

}  // namespace art::portrait
