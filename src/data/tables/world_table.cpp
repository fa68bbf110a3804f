/*
 * Fills db.places and db.place_order from the first kWorldPlaces rows of world.csv; a missing file
 * leaves both untouched.
 */
#include "data/tables/world_table.h"

#include "data/text/csv_grid.h"

void LoadWorldTable(GameDatabase& db) {
    const CsvGrid grid = CsvGrid::Read("data/csv/wr/world.csv");
    if (!grid.Loaded()) return;
    for (int row = 0; row < kWorldPlaces; ++row) {
        const std::string& name = grid.Text(row, 0);
        if (name.empty()) continue;
        WorldPlace& place = db.places[name];
        // Resetting means a repeated name keeps only its last row's values, while its earlier
        // row's entry in place_order still names it.
        place = WorldPlace{};
        place.index = row;
        place.name = name;
        place.x = grid.Number(row, 1);
        place.y = grid.Number(row, 2);
        db.place_order[static_cast<size_t>(row)] = name;
    }
}
