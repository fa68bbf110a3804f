// Loading the stage tables under "data/csv/st/" and their texts into the database.
#pragma once

#include <string>

#include "data/tables/database.h"

// "data/csv/st/st_" + name + ".csv", name being a story key "S_D_V" or a stage number.
std::string StageTablePath(const std::string& name);

// Story stages S 0..49 x difficulty 0..2 x variant 0..1, each with the hints and the
// synopsis of stage S.
void LoadStoryStages(GameDatabase& db);
// Extra stages 2000..2019 with their own texts.
void LoadExtraStages(GameDatabase& db);
// Free stages 1000..1009; they have no texts.
void LoadFreeStages(GameDatabase& db);
