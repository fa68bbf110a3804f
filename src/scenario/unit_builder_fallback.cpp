// Stand-in for the battle's unit builder, so that party members made by scripts are
// whole before the battle code that owns the builder is linked in: it fills only what
// names the member. The battle's own (strong) definition replaces this one; delete this
// file once it is in.
#include "battle/battle_unit.h"

[[gnu::weak]] void BuildUnit(BattleUnit& unit) {
    if (unit.person) {
        unit.id = unit.person->number;
        unit.name = unit.person->name;
        unit.face = unit.person->face;
    }
    if (unit.job) unit.job_name = unit.job->name;
}
