/*
 * Turns the editor's choices into units and into the "&"-joined cell text of stage tables.
 * BuildTemplate fills the template unit from the person, job, attacks, behaviour and side, then
 * lets BuildUnit finish it. UnitCellText writes a placed unit for the story table. EnemyTypeText
 * writes the raw choices for the free table. FirstEmptySlot finds where a new unit of a side can
 * go.
 */
#include "screens/editor/editor_units.h"

#include "data/tables/database.h"

void BuildTemplate(const EditorSelection& selection, BattleUnit& unit) {
    unit.Clear();
    unit.person = Db().Person(selection.person);
    unit.job = Db().Job(selection.job);
    for (size_t i = 0; i < 3; ++i) unit.attacks[i].number = selection.attacks[i];
    unit.behaviour = selection.behaviour;
    unit.side = selection.side;
    unit.x = unit.y = 0;
    BuildUnit(unit);
    // If building leaves the unit empty, it is cleared again so no half-filled choices remain.
    if (unit.Empty()) unit.Clear();
}

std::string UnitCellText(const BattleUnit& unit) {
    std::string text = std::to_string(unit.id) + "&" +
                       std::to_string(unit.job ? unit.job->number : -1) + "&" +
                       std::to_string(unit.side) + "&" + std::to_string(unit.facing) + "&0";
    for (const AttackDef& attack : unit.attacks) text += "&" + std::to_string(attack.number);
    for (std::int32_t value : unit.behaviour) text += "&" + std::to_string(value);
    return text;
}

std::string EnemyTypeText(const EditorSelection& selection) {
    // Person 4, job 2, attacks {5, -1, -1} and behaviour {1, 0, 0} give "4&2&0&5&-1&-1&-1&1&0&0".
    std::string text =
        std::to_string(selection.person) + "&" + std::to_string(selection.job) + "&0";
    for (std::int32_t attack : selection.attacks) text += "&" + std::to_string(attack);
    text += "&-1";
    for (std::int32_t value : selection.behaviour) text += "&" + std::to_string(value);
    return text;
}

BattleUnit* FirstEmptySlot(UnitSlots& units, int side) {
    // An out-of-range side, or a side with every unit taken, gives nullptr.
    if (side < 0 || side >= kSides) return nullptr;
    for (BattleUnit& unit : units[static_cast<size_t>(side)])
        if (unit.Empty()) return &unit;
    return nullptr;
}
