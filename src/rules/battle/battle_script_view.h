// The running battle as the script engine sees it.
#pragma once

#include "rules/battle/battle_state.h"
#include "rules/scenario/script_battle_view.h"

// Adapts BattleState to the script engine's interface; every cell query passes existing_only, so
// void cells count as absent.
class BattleScriptView final : public ScriptBattleView {
public:
    explicit BattleScriptView(BattleState& battle) : battle_(battle) {}

    int Phase() const override { return battle_.phase; }
    // The battle is busy while a move or attack animation runs.
    bool Busy() const override { return battle_.animation != 0; }
    void ClearHoveredUnit() override { battle_.hovered = nullptr; }
    bool CellExists(int x, int y) const override { return battle_.map.Cell(x, y, true) != nullptr; }
    const std::string* OccupantName(int x, int y) const override {
        const MapCell* cell = battle_.map.Cell(x, y, true);
        return cell && cell->occupant ? &cell->occupant->name : nullptr;
    }
    void SetCellOutline(int x, int y, kit::Color color) override {
        if (MapCell* cell = battle_.map.Cell(x, y, true)) cell->outline = color;
    }
    // Gives scripts the whole battle state, not just this view.
    BattleState* State() override { return &battle_; }

private:
    BattleState& battle_;
};
