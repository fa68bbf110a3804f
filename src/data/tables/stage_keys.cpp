/*
 * Builds story stage keys and sorts stage numbers into kinds.
 */
#include "data/tables/database.h"

std::string StageKey(int stage, int difficulty, int variant) {
    // Stage 12, difficulty 2, variant 1 gives "12_2_1".
    return std::to_string(stage) + "_" + std::to_string(difficulty) + "_" + std::to_string(variant);
}

StageKind StageKindOf(int stage) {
    if (stage >= 0 && stage <= 49) return StageKind::Story;
    if (stage >= 1000 && stage <= 1009) return StageKind::Free;
    if (stage >= 2000 && stage <= 2019) return StageKind::Extra;
    return StageKind::None;
}
