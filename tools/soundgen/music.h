// The scores of every music piece.
#pragma once

#include <vector>

#include "score.h"

namespace soundgen {

std::vector<Piece> MusicPieces();

}  // namespace soundgen
