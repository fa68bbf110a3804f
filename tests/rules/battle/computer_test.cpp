#include <gtest/gtest.h>

#include "kit/kit.h"
#include "rules/battle/battle_fixture.h"
#include "rules/battle/reference_ai.h"

using namespace battle_test;

namespace {

class Computer : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetContent();
        AddPerson(0, 0);
        AddPerson(1, 80);  // 100 HP with job 0
        AddJob(0, 20, 10, 4, 2, 1, Ring(1, 2));
        AddJob(1, 20, 10, 4, 2, 1, Pattern({}));  // cannot move
        AddAttack(0, 5, 2, 1, Ahead(3));
        AttackDef& lob = AddAttack(1, 10, 1, 0, Ring(1, 16));
        SetSpecials(lob, {2});
        AddAttack(2, 40, 10, 0, Ring(1, 16));
    }
    // Both estimators, so every expectation holds for the game's and the plain one.
    std::vector<std::unique_ptr<Estimator>> Estimators() {
        std::vector<std::unique_ptr<Estimator>> list;
        list.push_back(MakeFastEstimator());
        list.push_back(reference::MakeEstimator());
        return list;
    }
    Arena arena;
};

}  // namespace

TEST(Sectors, DirectionsOfTheNeighboursAndTheCornerAngle) {
    for (int d = 0; d < 12; d += 2) {
        int dx, dy;
        StepOfDirection(d, dx, dy);
        EXPECT_EQ(SectorDirection(dx, dy), d);
        EXPECT_EQ(reference::Sector(dx, dy), d);
    }
    EXPECT_EQ(SectorDirection(1, -3), 2);  // exactly on the corner angle atan2(14, 12)
    EXPECT_EQ(SectorDirection(0, 4), 6);
    EXPECT_EQ(SectorDirection(-3, -1), 10);
}

TEST_F(Computer, NearestWithoutHostilesAndItsTieBreaks) {
    BattleUnit& u = arena.Place(1, 0, 0, {0}, 8, 12, 0);
    arena.Start();
    for (auto& e : Estimators()) {
        const NearestHostile none = e->Nearest(arena.B(), u, 8, 12);
        EXPECT_EQ(none.distance, 255);
        EXPECT_EQ(none.dx, 17);
        EXPECT_EQ(none.dy, 26);
    }
    // Up (direction 0) and down (6) at distance 2: facing up prefers the one above,
    // in either order, without drawing.
    Arena a;
    BattleUnit& v = a.Place(1, 0, 0, {0}, 8, 12, 0);
    a.Place(0, 0, 0, {0}, 8, 16);
    a.Place(3, 0, 0, {0}, 8, 8);
    a.Start();
    for (auto& e : Estimators()) {
        kit::SeedRandom(5);
        const NearestHostile n = e->Nearest(a.B(), v, 8, 12);
        EXPECT_EQ(n.direction, 0);
        EXPECT_EQ(n.dy, -4);
        const int next = kit::Random(1000);
        kit::SeedRandom(5);
        EXPECT_EQ(next, kit::Random(1000)) << "no draw";
    }
    // Facing neither: one R(1) decides.
    SetFacing(v, 2);
    for (std::uint32_t seed = 1; seed < 8; ++seed) {
        kit::SeedRandom(seed);
        const int draw = kit::Random(1);
        for (auto& e : Estimators()) {
            kit::SeedRandom(seed);
            EXPECT_EQ(e->Nearest(a.B(), v, 8, 12).direction, draw == 1 ? 0 : 6) << seed;
        }
    }
}

TEST_F(Computer, NearestSameDirectionDrawsAgain) {
    BattleUnit& u = arena.Place(1, 0, 0, {0}, 8, 12, 0);
    arena.Place(0, 0, 0, {0}, 7, 7);  // three hostiles three steps up
    arena.Place(0, 0, 0, {0}, 8, 6);
    arena.Place(0, 0, 0, {0}, 9, 7);
    arena.Start();
    for (std::uint32_t seed = 1; seed < 10; ++seed) {
        kit::SeedRandom(seed);
        int kept = 0;
        for (int i = 1; i < 3; ++i)
            if (kit::Random(1) == 1) kept = i;
        const int expected_dx[] = {-1, 0, 1};
        for (auto& e : Estimators()) {
            kit::SeedRandom(seed);
            const NearestHostile n = e->Nearest(arena.B(), u, 8, 12);
            EXPECT_EQ(n.distance, 3);
            EXPECT_EQ(n.dx, expected_dx[kept]) << seed;
        }
    }
}

TEST_F(Computer, BestAttackMultipliesCapsAndFiltersByReach) {
    BattleUnit& u = arena.Place(1, 0, 0, {0}, 8, 12, 0);
    BattleUnit& target = arena.Place(0, 0, 0, {0}, 8, 8);
    arena.Place(2, 0, 0, {0}, 14, 20);
    arena.Start();
    BattleUnit& party = arena.B().units[0][0];
    (void)target;
    for (auto& e : Estimators()) {
        u.ap = 7;  // three uses of a cost-2 attack
        party.hp = 20;
        AttackEstimate a = e->BestAttack(arena.B(), u, 8, 12, 1);
        EXPECT_EQ(a.hp, 15);
        EXPECT_EQ(a.kills, 0);
        EXPECT_EQ(a.ap, 1);
        EXPECT_EQ(a.index, 1);
        party.hp = 12;  // a weak attack that finishes it off scores its HP as a kill
        a = e->BestAttack(arena.B(), u, 8, 12, 1);
        EXPECT_EQ(a.hp, 12);
        EXPECT_EQ(a.kills, 1);
        EXPECT_EQ(e->BestAttack(arena.B(), u, 8, 12, 4).hp, 0);  // reach 3 below 4
        u.ap = 0;
        EXPECT_EQ(e->BestAttack(arena.B(), u, 8, 12, 1).hp, 0);
    }
}

TEST_F(Computer, ThreatCountsStayingAndMovingAttackers) {
    BattleUnit& victim = arena.Place(0, 1, 0, {}, 8, 12, 0);
    // Facing down: its attack covers the three cells below it, (8, 4) .. (8, 8).
    arena.Place(1, 0, 1, {0}, 8, 2, 6);
    arena.Start();
    BattleState& b = arena.B();
    BattleUnit& h = b.units[1][0];
    for (auto& e : Estimators()) {
        h.ap = 4;
        EXPECT_EQ(e->Threat(b, victim, 8, 8).hp, 10);  // 5 x (4 div 2)
        EXPECT_EQ(e->Threat(b, victim, 8, 12).hp, 0);  // out of reach and it cannot move
        const reference::OneThreat one = reference::ThreatOfOne(b, h, 8, 2, victim, 8, 6);
        EXPECT_EQ(one.hp, 10);
        EXPECT_EQ(one.slot, 0);
    }
    // A mover: from (8, 2) it can jump two cells and shoot with the AP left.
    Arena a;
    BattleUnit& v2 = a.Place(0, 1, 0, {}, 8, 12, 0);
    a.Place(1, 0, 0, {0}, 8, 2, 6);
    a.Start();
    a.B().units[1][0].ap = 6;
    for (auto& e : Estimators()) {
        const ThreatEstimate t = e->Threat(a.B(), v2, 8, 12);
        EXPECT_EQ(t.hp, 10);  // moved to (8, 6): 4 AP left, two uses
        EXPECT_EQ(t.ap, 1);
    }
}

TEST_F(Computer, ChooseMoveClosesInWithoutThreatAndKeepsAwayUnderIt) {
    // Caution 0 and nothing to attack: the move ends nearest the nearest hostile.
    BattleUnit& u = arena.Place(1, 0, 0, {}, 8, 12, 0, {1, 0, 0});
    arena.Place(0, 0, 1, {}, 8, 2);
    arena.Start();
    for (auto& e : Estimators()) {
        kit::SeedRandom(3);
        const MoveChoice c = e->ChooseMove(arena.B(), u, ThreatEstimate{});
        ASSERT_TRUE(c.examined);
        ASSERT_NE(c.Picked(), nullptr);
        ASSERT_GE(c.Picked()->move, 0);
        EXPECT_EQ(c.Picked()->distance, 3);  // from 5 down to 3
        for (const MoveCandidate& k : c.collected) EXPECT_EQ(k.distance, 3);
    }
    // Threatened everywhere alike by a lobbing attacker: the farthest cells win.
    Arena a;
    BattleUnit& w = a.Place(1, 0, 0, {}, 8, 12, 0, {0, 1, 0});
    a.Place(0, 0, 1, {1}, 8, 4);
    a.Start();
    for (auto& e : Estimators()) {
        kit::SeedRandom(3);
        const ThreatEstimate stay = e->Threat(a.B(), w, 8, 12);
        EXPECT_GT(stay.hp, 0);
        const MoveChoice c = e->ChooseMove(a.B(), w, stay);
        ASSERT_NE(c.Picked(), nullptr);
        EXPECT_EQ(c.Picked()->distance, 6);  // from 4 out to 6
    }
    // Not enough AP for a move: nothing is examined.
    u.ap = 1;
    for (auto& e : Estimators())
        EXPECT_FALSE(e->ChooseMove(arena.B(), u, ThreatEstimate{}).examined);
}

TEST_F(Computer, DefendRule) {
    struct Case {
        int threat_hp;  // the attacker's power against 100 HP
        int ap, ap_plus, max_ap;
        std::array<std::int32_t, 3> behaviour;
        bool defends;
    };
    const Case cases[] = {
        {40, 4, 2, 10, {5, 1, 6}, true},                                    // 40 % with guard 6
        {39, 4, 2, 10, {5, 1, 6}, false}, {39, 4, 2, 10, {5, 1, 7}, true},  // guard 7: 30 %
        {90, 4, 2, 10, {5, 1, 0}, false},  // guard 0 never defends for the threat
        {0, 8, 4, 10, {5, 1, 0}, true},    // AP + AP+ of at least maximum AP + 2
        {90, 1, 2, 10, {5, 1, 6}, false},  // AP below 2
    };
    for (const Case& c : cases) {
        Arena a;
        AttackDef& hit = Db().attacks[2];
        hit.power = c.threat_hp;
        a.Place(0, 1, 1, {}, 8, 12, 0, c.behaviour);
        if (c.threat_hp > 0) a.Place(1, 0, 1, {2}, 8, 2);
        a.Start();
        BattleState& b = a.B();
        BattleUnit& u = b.units[0][0];
        u.behaviour = c.behaviour;
        u.ap = c.ap;
        u.ap_plus = c.ap_plus;
        u.max_ap = c.max_ap;
        if (c.threat_hp > 0) b.units[1][0].ap = 10;  // one use of the cost-10 attack
        TryDefend(b, u, true);
        EXPECT_EQ(u.defending != 0, c.defends) << c.threat_hp << " guard " << c.behaviour[2];
    }
}

TEST_F(Computer, PlanForAPartyUnit) {
    BattleUnit& u = arena.Place(0, 0, 1, {2, 0}, 8, 12, 0);
    arena.Place(1, 0, 1, {}, 8, 8);
    arena.Start();
    BattleState& b = arena.B();
    BattleUnit& party = b.units[0][0];
    (void)u;
    party.ap = 4;
    party.selected_slot = 0;
    PlanFor(b, party);
    EXPECT_EQ(b.plan[0].kind, kPlanAttack);
    EXPECT_EQ(b.plan[0].value, 1);  // the affordable attack
    EXPECT_EQ(b.plan[0].x, 8);
    EXPECT_EQ(b.plan[0].y, 8);
    EXPECT_EQ(party.selected_slot, 1);
    EXPECT_EQ(party.ap, 4);  // planning changes nothing
}

TEST_F(Computer, ZeroCostsCannotHangATurn) {
    JobDef& free_job = AddJob(5, 20, 10, 10, 0, 0, Ring(1, 2));
    (void)free_job;
    arena.Place(1, 0, 5, {}, 8, 12);
    arena.Place(0, 0, 1, {}, 2, 12);
    arena.Start();
    BattleState& b = arena.B();
    b.EndPlayerTurn();
    int frames = 0;
    while (b.phase != kPhaseCommand && frames < 5000) {
        arena.Frame();
        ++frames;
    }
    EXPECT_EQ(b.phase, kPhaseCommand);
    EXPECT_EQ(b.turn_counter, 1);
}
