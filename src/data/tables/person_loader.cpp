/*
 * Reads one character's table file into a PersonDef. Row 0 gives the name, HP bonus and defence,
 * row 1 the extra damage per weapon kind and row 2 row2_first; the character sprite is loaded as
 * well. A missing file leaves the slot untouched.
 */
#include "data/tables/character_sprite.h"
#include "data/tables/table_loaders.h"
#include "data/text/csv_grid.h"

std::string PersonTablePath(int n) { return "data/csv/ps/ps_" + std::to_string(n) + ".csv"; }

bool LoadPersonSlot(int n, PersonDef& person) {
    const CsvGrid grid = CsvGrid::Read(PersonTablePath(n));
    if (!grid.Loaded()) return false;
    person.number = n;
    person.name = grid.Text(0, 0);
    person.hp_bonus = grid.Number(0, 1);
    person.defence = grid.Number(0, 2);
    for (int k = 0; k < kWeaponKinds; ++k)
        person.extra_damage[static_cast<size_t>(k)] = grid.Number(1, k);
    person.row2_first = grid.Number(2, 0);
    LoadCharacterSprite("data/graph/ch/ps_" + std::to_string(n) + ".png", person.sprite);
    return true;
}
