// Start-up: the loading screen and everything the scenes need, in a fixed order.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct GameDatabase;

// A person has up to this many face pictures (expressions 0, 1, 2).
inline constexpr int kFaceExpressions = 3;

// Returns 0, or -1 when the window was closed while the loading screen was shown.
int StartupLoad();

// The face pictures found for the persons of `db`, in loading order: the key a script's
// Name command asks for (person name "_" expression) and the file
// "data/graph/fc/face_" N "_" expression ".png" of person number N. A person's faces end
// at its first missing expression.
std::vector<std::pair<std::string, std::string>> FacePictureFiles(const GameDatabase& db);
