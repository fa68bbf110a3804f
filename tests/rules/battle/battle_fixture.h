// Small content and battles for the battle tests: records written straight into the
// database, units placed by hand, stages built in memory, and a harness that plays a
// battle frame by frame without a window.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/player/player_data.h"
#include "data/tables/database.h"
#include "rules/battle/battle_state.h"

namespace battle_test {

// A pattern offset (column, doubled row) split into legs the way the tables split them.
PatternCell Offset(int column, int row);
CellPattern Pattern(std::initializer_list<std::pair<int, int>> offsets);
// Every offset at a distance from min to max, in reading order (rows, then columns).
CellPattern Ring(int min_distance, int max_distance);
// The cells straight ahead (up) at distances 1..n.
CellPattern Ahead(int n);
// A filled hexagon of side r around the target, in the tables' order.
CellPattern Hexagon(int r);

// Fresh database and global state.
void ResetContent();
PersonDef& AddPerson(int number, int hp_bonus, int defence = 0);
JobDef& AddJob(int number, int hp, int ap, int ap_plus, int move_cost, int turn_cost,
               CellPattern move);
AttackDef& AddAttack(int number, int power, int ap_cost, int stop, CellPattern range,
                     CellPattern area = Pattern({{0, 0}}));
// Sets the three special codes and the kind flags derived from them.
void SetSpecials(JobDef& job, std::initializer_list<SpecialCode> codes);
void SetSpecials(AttackDef& attack, std::initializer_list<SpecialCode> codes);
// Largest area of the attack table (the loader's derived value).
void UpdateLargestArea();

// A battle whose units are placed by hand (no stage): `Start` runs the battle start.
class Arena {
  public:
    Arena();
    ~Arena();
    BattleState& B() { return *state_; }
    PlayerData& Player() { return player_; }
    // Builds a unit from table numbers into the next free slot of the side.
    BattleUnit& Place(int side, int person, int job, std::initializer_list<int> attacks, int x,
                      int y, int facing = 0, std::array<std::int32_t, 3> behaviour = {5, 1, 6});
    void Obstacle(int x, int y);
    void Start();
    // Points the mouse at a cell (or at a pixel) for the next Update.
    void Hover(int x, int y);
    void PointAt(int px, int py);
    // A click of one button in this frame.
    void Click(int button);
    void ResetInput();
    // One frame: logic, then the draw-step animations.
    void Frame();
    std::vector<std::string> sounds;
    std::vector<std::string> events;

  private:
    PlayerData player_;
    std::unique_ptr<BattleState> state_;
};

// Plays a battle on automatic play until it is won or lost or `max_frames` pass. Each
// frame adds a line to the trace when given: the events of the frame and a fingerprint of
// the random source, so two runs that draw differently part ways at once.
struct BattleRun {
    int frames = 0;
    int phase = 0;
    int computer_steps = 0;
    std::vector<std::string> trace;
};
BattleRun PlayAutomatically(BattleState& battle, int max_frames, bool trace,
                            const std::function<void(BattleState&)>& before_step = nullptr);

// A stage with 16 units on each side, three long-reaching attacks per unit (some with
// hexagon and anchored areas, some lobbing, some blocking jobs), move patterns of 18 or
// more cells and twelve obstacles: the stress fixture for the computer players.
void BuildCrowdedContent();
StageDef CrowdedStage(int units_per_side = 16);
// A small stage: a few units per side, quick to play to the end.
void BuildSmallContent();
StageDef SmallStage();

}  // namespace battle_test
