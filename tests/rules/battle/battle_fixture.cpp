/*
 * Builds battle test content directly in the global database and runs battles from it. Pattern
 * helpers turn column and row offsets into two-leg PatternCells. The Add functions fill database
 * slots by number. Arena wraps one BattleState with scripted mouse input and records its sounds
 * and events. PlayAutomatically drives a battle to its end. Two content sets and their matching
 * stages feed whole-battle tests. ResetContent must run before the Add calls, since it replaces
 * the database they fill, and AddAttack and SetSpecials keep the derived largest_area and
 * special_flags in step.
 */
#include "rules/battle/battle_fixture.h"

#include <cstdlib>

#include "kit/kit.h"
#include "rules/scenario/global_state.h"

namespace battle_test {

// First a diagonal leg of |column| steps, which moves the column and the same number of rows in
// the row's direction, then a straight leg for the remaining rows. Offset(2, -4) gives diagonal
// (2, -2) and straight (0, -2). Row 0 counts as downward, and when |column| exceeds |row| the
// straight leg runs back: Offset(3, 1) gives (3, 3) then (0, -2).
PatternCell Offset(int column, int row) {
    const int s = row < 0 ? -1 : 1;
    const int ac = std::abs(column), ar = std::abs(row);
    return PatternCell{Leg{column, s * ac}, Leg{0, s * (ar - ac)}};
}

CellPattern Pattern(std::initializer_list<std::pair<int, int>> offsets) {
    CellPattern p;
    for (const auto& [c, r] : offsets) p.push_back(Offset(c, r));
    return p;
}

// Scans rows -2max..2max and columns -max..max and keeps only offsets whose column plus row is
// even. The test is != 0, so a remainder of -1 for negative sums is skipped too. Of those, it
// keeps offsets whose CellDistance from the origin lies in [min, max].
CellPattern Ring(int min_distance, int max_distance) {
    CellPattern p;
    for (int r = -2 * max_distance; r <= 2 * max_distance; ++r)
        for (int c = -max_distance; c <= max_distance; ++c) {
            if ((c + r) % 2 != 0) continue;
            const int d = CellDistance(0, 0, c, r);
            if (d >= min_distance && d <= max_distance) p.push_back(Offset(c, r));
        }
    return p;
}

// One cell straight ahead is two rows up, so n cells sit at rows -2, -4, ... -2n in column 0.
CellPattern Ahead(int n) {
    CellPattern p;
    for (int i = 1; i <= n; ++i) p.push_back(Offset(0, -2 * i));
    return p;
}

// Starts with the origin, then adds 6k cells for ring k: six corner legs of length k, each
// followed by j side steps. Hexagon(1) has 7 cells and Hexagon(r) has 1 + 3r(r + 1).
CellPattern Hexagon(int r) {
    CellPattern p{PatternCell{}};
    for (int k = 1; k <= r; ++k)
        for (int j = 0; j < k; ++j) {
            p.push_back({Leg{0, -2 * k}, Leg{j, j}});
            p.push_back({Leg{k, -k}, Leg{0, 2 * j}});
            p.push_back({Leg{k, k}, Leg{-j, j}});
            p.push_back({Leg{0, 2 * k}, Leg{-j, -j}});
            p.push_back({Leg{-k, k}, Leg{0, -2 * j}});
            p.push_back({Leg{-k, -k}, Leg{j, -j}});
        }
    return p;
}

// The fixed seed makes every run from fresh content draw the same numbers.
void ResetContent() {
    ResetGlobalState();
    Db() = GameDatabase{};
    kit::SeedRandom(1);
}

// number indexes the persons table directly, so it must lie within it; the slot is overwritten
// from a default PersonDef.
PersonDef& AddPerson(int number, int hp_bonus, int defence) {
    PersonDef& p = Db().persons[static_cast<size_t>(number)];
    p = PersonDef{};
    p.number = number;
    p.name = "P" + std::to_string(number);
    p.hp_bonus = hp_bonus;
    p.defence = defence;
    return p;
}

JobDef& AddJob(int number, int hp, int ap, int ap_plus, int move_cost, int turn_cost,
               CellPattern move) {
    JobDef& j = Db().jobs[static_cast<size_t>(number)];
    j = JobDef{};
    j.number = number;
    j.name = "J" + std::to_string(number);
    j.hp = hp;
    j.ap = ap;
    j.ap_plus = ap_plus;
    j.move_cost = move_cost;
    j.turn_cost = turn_cost;
    j.move_pattern = std::move(move);
    return j;
}

// The call to UpdateLargestArea makes largest_area count this attack's area at once.
AttackDef& AddAttack(int number, int power, int ap_cost, int stop, CellPattern range,
                     CellPattern area) {
    AttackDef& a = Db().attacks[static_cast<size_t>(number)];
    a = AttackDef{};
    a.number = number;
    a.name = "A" + std::to_string(number);
    a.power = power;
    a.ap_cost = ap_cost;
    a.stop = stop;
    a.range = std::move(range);
    a.area = std::move(area);
    UpdateLargestArea();
    return a;
}

namespace {

// Codes below 30 are their own kind; from 30 on, the tens digit is the kind, so 32 and 31 are both
// kind 3 and 72 is kind 7.
int KindOf(SpecialCode code) { return code < 30 ? code : code / 10; }

}  // namespace

// Takes at most three codes; unused slots stay -1. Only non-negative codes whose kind is below
// kJobSpecialKinds set a flag.
void SetSpecials(JobDef& job, std::initializer_list<SpecialCode> codes) {
    job.specials = {-1, -1, -1};
    job.special_flags = {};
    size_t i = 0;
    for (SpecialCode c : codes) {
        job.specials[i++] = c;
        const int k = KindOf(c);
        if (c >= 0 && k < kJobSpecialKinds) job.special_flags[static_cast<size_t>(k)] = true;
    }
}

void SetSpecials(AttackDef& attack, std::initializer_list<SpecialCode> codes) {
    attack.specials = {-1, -1, -1};
    attack.special_flags = {};
    size_t i = 0;
    for (SpecialCode c : codes) {
        attack.specials[i++] = c;
        const int k = KindOf(c);
        if (c >= 0 && k < kAttackSpecialKinds) attack.special_flags[static_cast<size_t>(k)] = true;
    }
}

// Never below 1. Slots whose number is -1 are skipped as unused.
void UpdateLargestArea() {
    int largest = 1;
    for (const AttackDef& a : Db().attacks)
        if (a.number != -1) largest = std::max(largest, static_cast<int>(a.area.size()));
    Db().largest_area = largest;
}

// ---- Arena ---------------------------------------------------------------------------

Arena::Arena() : state_(std::make_unique<BattleState>(player_)) {
    // Every sound and event goes into the public vectors; ResetInput leaves all buttons up before
    // the first Frame.
    state_->on_sound = [this](const std::string& s) { sounds.push_back(s); };
    state_->on_event = [this](const std::string& e) { events.push_back(e); };
    ResetInput();
}

Arena::~Arena() = default;

// Takes the first empty slot on the side. BuildUnit runs before SetFacing and the behaviour is set
// afterwards, then Rebuild brings the battle state up to date. A full side aborts the test run.
BattleUnit& Arena::Place(int side, int person, int job, std::initializer_list<int> attacks, int x,
                         int y, int facing, std::array<std::int32_t, 3> behaviour) {
    for (BattleUnit& u : state_->units[static_cast<size_t>(side)]) {
        if (!u.Empty()) continue;
        u.Clear();
        u.person = &Db().persons[static_cast<size_t>(person)];
        u.job = &Db().jobs[static_cast<size_t>(job)];
        size_t i = 0;
        for (int a : attacks) u.attacks[i++].number = a;
        u.side = side;
        u.x = x;
        u.y = y;
        BuildUnit(u);
        SetFacing(u, facing);
        u.behaviour = behaviour;
        state_->Rebuild();
        return u;
    }
    std::abort();
}

void Arena::Obstacle(int x, int y) {
    // Cell gives null outside the map, and then nothing changes.
    if (MapCell* c = state_->map.Cell(x, y)) c->kind = kCellObstacle;
}

void Arena::Start() {
    // Keep the behaviour the test chose for the party.
    std::array<std::array<std::int32_t, 3>, kSlotsPerSide> party_behaviour;
    for (int i = 0; i < kSlotsPerSide; ++i)
        party_behaviour[static_cast<size_t>(i)] =
            state_->units[0][static_cast<size_t>(i)].behaviour;
    state_->BattleStart();
    for (int i = 0; i < kSlotsPerSide; ++i)
        state_->units[0][static_cast<size_t>(i)].behaviour =
            party_behaviour[static_cast<size_t>(i)];
    // Cleared so tests see only what happens after the battle starts.
    sounds.clear();
    events.clear();
}

// Sets the cell directly, saving the old one as the previous cell, and moves the pointer to that
// cell's centre. A negative x means off the field and leaves the pointer where it was.
void Arena::Hover(int x, int y) {
    MouseState& m = Global().mouse;
    m.prev_cell_x = m.cell_x;
    m.prev_cell_y = m.cell_y;
    m.cell_x = x;
    m.cell_y = y;
    if (x >= 0) {
        m.x = CellCentreX(x);
        m.y = CellCentreY(y);
    }
}

// The cell is worked out from the pixel by PickCell, unlike Hover.
void Arena::PointAt(int px, int py) {
    MouseState& m = Global().mouse;
    m.prev_cell_x = m.cell_x;
    m.prev_cell_y = m.cell_y;
    m.x = px;
    m.y = py;
    PickCell(px, py, m.cell_x, m.cell_y);
}

// The button stays pressed until the next Frame releases it.
void Arena::Click(int button) { Global().mouse.Button(button) = kPressed; }

void Arena::ResetInput() {
    MouseState& m = Global().mouse;
    m.left = m.middle = m.right = kUp;
    m.wheel = 0;
    m.prev_cell_x = m.cell_x;
    m.prev_cell_y = m.cell_y;
}

// Releasing input after each frame makes a click count for one Update only.
void Arena::Frame() {
    state_->Update();
    state_->AnimationStep();
    ResetInput();
}

// ---- whole battles --------------------------------------------------------------------

BattleRun PlayAutomatically(BattleState& battle, int max_frames, bool trace,
                            const std::function<void(BattleState&)>& before_step) {
    // on_event is swapped for a collector of each frame's events and restored before returning.
    // The mouse is reset to a default state and auto_battle is set. The loop ends at victory,
    // defeat or max_frames, and before_step runs before each Update in the computer phase. A
    // traced line ends with a draw from the shared random source, so a traced run can draw
    // different numbers afterwards than an untraced one.
    BattleRun run;
    std::string line;
    auto old_event = battle.on_event;
    battle.on_event = [&](const std::string& e) {
        line += e;
        line += "; ";
    };
    MouseState& mouse = Global().mouse;
    mouse = MouseState{};
    battle.auto_battle = 1;
    for (; run.frames < max_frames; ++run.frames) {
        if (battle.phase == kPhaseVictory || battle.phase == kPhaseDefeat) break;
        if (battle.phase == kPhaseComputer) {
            ++run.computer_steps;
            if (before_step) before_step(battle);
        }
        line.clear();
        battle.Update();
        battle.AnimationStep();
        if (trace && !line.empty())
            run.trace.push_back(std::to_string(run.frames) + ": " + line + "rng " +
                                std::to_string(kit::Random(0x3FFFFFFF)));
    }
    run.phase = battle.phase;
    battle.on_event = old_event;
    return run;
}

// ---- fixtures --------------------------------------------------------------------------

namespace {

// The cells straight ahead and beside the line ahead, up to a distance.
CellPattern Cone(int reach, int width) {
    // Rows run from -1 up to -2reach, with even parity and distance within reach. The condition
    // |c| <= -r widens the cone by one column per row, up to width.
    CellPattern p;
    for (int r = -1; r >= -2 * reach; --r)
        for (int c = -width; c <= width; ++c) {
            if ((c + r) % 2 != 0) continue;
            if (CellDistance(0, 0, c, r) <= reach && std::abs(c) <= -r) p.push_back(Offset(c, r));
        }
    return p;
}

// The area of an anchored attack: the range moved so its first cell is the target.
CellPattern Anchored(const CellPattern& range) {
    CellPattern area;
    // range must not be empty. Subtracting the first cell's column and row puts that cell at the
    // origin.
    const int c0 = range[0].Column(), r0 = range[0].Row();
    for (const PatternCell& c : range) area.push_back(Offset(c.Column() - c0, c.Row() - r0));
    return area;
}

}  // namespace

// Eight persons, four jobs and six attacks, matching the persons, jobs and attacks that
// CrowdedStage hands out.
void BuildCrowdedContent() {
    ResetContent();
    for (int n = 0; n < 8; ++n) AddPerson(n, 20 + 5 * n, n % 3);
    Db().persons[3].extra_damage = {2, 1, 0, 3, 0, 1};
    Db().persons[6].extra_damage = {0, 3, 2, 0, 1, 0};
    // Move patterns of 18 cells and more.
    JobDef& lancer = AddJob(0, 60, 12, 5, 2, 1, Ring(1, 2));
    JobDef& warden = AddJob(1, 80, 10, 4, 3, 1, Ring(1, 2));
    SetSpecials(warden, {0, 32});  // Blocking, StopGuard 2
    JobDef& scout = AddJob(2, 45, 14, 6, 2, 1, Ring(2, 3));
    SetSpecials(scout, {1});  // FreeMove
    JobDef& guard = AddJob(3, 70, 10, 4, 2, 2, Ring(1, 2));
    SetSpecials(guard, {2, 31});  // RearGuard, StopGuard 1
    guard.resistances = {3, 0, -2, 5, 0, 0};
    lancer.resistances = {0, 2, 0, -1, 0, 4};
    const CellPattern cone = Cone(6, 2);
    AttackDef& thrust = AddAttack(0, 14, 3, 1, cone);
    thrust.weapon_kind = 1;
    SetSpecials(thrust, {0, 72});  // RearDouble, Mastery 2
    AttackDef& blast = AddAttack(1, 9, 4, 2, Cone(5, 1), Hexagon(1));
    blast.attribute = 2;
    SetSpecials(blast, {42});
    const CellPattern line = Ahead(6);
    AttackDef& sweep = AddAttack(2, 11, 4, 0, line, Anchored(line));
    sweep.attribute = 3;
    SetSpecials(sweep, {50});
    AttackDef& lob = AddAttack(3, 12, 3, 3, Ring(3, 6));
    SetSpecials(lob, {2, 1});  // Lob, Pierce
    AttackDef& drain = AddAttack(4, 16, 5, 2, Cone(6, 3));
    SetSpecials(drain, {62});  // Exhaust 2
    AttackDef& shot = AddAttack(5, 8, 2, 1, Ring(2, 6));
    shot.weapon_kind = 3;
    UpdateLargestArea();
}

// Each side's region cells are collected row by row inside the field outline and spread by a
// stride. With 40 cells and 10 units the stride is 4, picking cells 0, 4, ... 36. When there are
// fewer cells than units the stride is 1 and fewer units are placed. Persons cycle through 0..7,
// jobs through 0..3 and attacks through 0..5, which matches BuildCrowdedContent.
StageDef CrowdedStage(int units_per_side) {
    StageDef s;
    s.title = "crowded";
    s.place = "field";
    s.field_type = "plain";
    s.music = "battle";
    // Twelve obstacles across the middle.
    const std::pair<int, int> obstacles[] = {{6, 8},   {7, 11},  {8, 8},  {9, 13},
                                             {10, 10}, {7, 15},  {9, 9},  {8, 16},
                                             {6, 14},  {10, 16}, {5, 11}, {11, 13}};
    for (const auto& [x, y] : obstacles) {
        PlacementEntry e;
        e.what = kPlacementObstacle;
        e.x = x;
        e.y = y;
        s.placements.push_back(e);
    }
    // Sides by region: party left, enemy right, third army top, allies bottom.
    auto region = [](int side, int x, int y) {
        switch (side) {
            case kSideParty:
                return x >= 1 && x <= 4;
            case kSideEnemy:
                return x >= 12 && x <= 15;
            case kSideAnother:
                return x >= 5 && x <= 11 && y <= 6;
            default:
                return x >= 5 && x <= 11 && y >= 18;
        }
    };
    const int jobs_by_side[4][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}, {2, 3, 0, 1}, {3, 2, 1, 0}};
    const int attacks_by_kind[6][3] = {{0, 1, 2}, {3, 4, 5}, {1, 2, 3},
                                       {4, 5, 0}, {2, 3, 4}, {5, 0, 1}};
    // One facing per side, indexed by side number.
    const int facing_by_side[4] = {2, 10, 6, 0};
    for (int side = 0; side < kSides; ++side) {
        std::vector<std::pair<int, int>> cells;
        for (int y = 0; y <= 24; ++y)
            for (int x = 0; x <= 16; ++x)
                if (CellInFieldOutline(x, y) && region(side, x, y)) cells.push_back({x, y});
        const size_t stride =
            std::max<size_t>(1, cells.size() / static_cast<size_t>(units_per_side));
        int placed = 0;
        for (size_t i = 0; i < cells.size() && placed < units_per_side; i += stride, ++placed) {
            PlacementEntry e;
            e.what = (side * 3 + placed) % 8;
            e.job = jobs_by_side[side][placed % 4];
            e.side = side;
            e.facing = facing_by_side[side];
            const int kind = (side + placed) % 6;
            for (size_t k = 0; k < 3; ++k) e.attacks[k] = attacks_by_kind[kind][k];
            e.behaviour = {1 + placed % 5, placed % 3, placed % 7};
            e.x = cells[i].first;
            e.y = cells[i].second;
            s.placements.push_back(e);
        }
    }
    return s;
}

// Four persons, two jobs and two attacks: exactly what SmallStage places.
void BuildSmallContent() {
    ResetContent();
    for (int n = 0; n < 4; ++n) AddPerson(n, 10 * n, n % 2);
    AddJob(0, 40, 10, 5, 2, 1, Ring(1, 2));
    AddJob(1, 50, 8, 4, 3, 1, Ring(1, 1));
    AddAttack(0, 12, 3, 1, Ring(1, 3));
    AttackDef& far = AddAttack(1, 9, 4, 2, Ring(2, 5), Hexagon(1));
    SetSpecials(far, {42});
    UpdateLargestArea();
}

StageDef SmallStage() {
    StageDef s;
    s.title = "small";
    s.field_type = "plain";
    struct Unit {
        int person, job, side, x, y, facing;
    };
    // Six units on all four sides, each with attacks 0 and 1; the obstacle below sits at (8, 12),
    // between the party and enemy units.
    const Unit units[] = {{0, 0, 0, 3, 11, 2},   {1, 1, 0, 4, 14, 2},  {2, 0, 3, 4, 8, 4},
                          {3, 0, 1, 12, 12, 10}, {2, 1, 1, 13, 9, 10}, {1, 0, 2, 8, 2, 6}};
    for (const Unit& u : units) {
        PlacementEntry e;
        e.what = u.person;
        e.job = u.job;
        e.side = u.side;
        e.facing = u.facing;
        e.attacks = {0, 1, -1};
        e.behaviour = {3, 1, 2};
        e.x = u.x;
        e.y = u.y;
        s.placements.push_back(e);
    }
    PlacementEntry rock;
    rock.what = kPlacementObstacle;
    rock.x = 8;
    rock.y = 12;
    s.placements.push_back(rock);
    return s;
}

}  // namespace battle_test
