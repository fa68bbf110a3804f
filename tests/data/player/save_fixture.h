// A small content tree loaded into the run's database, fresh player data and save slots,
// and a fixed clock, for the save-slot tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/fixed_time.h"
#include "data/player/player_data.h"
#include "data/player/save_slots.h"
#include "data/tables/content_fixture.h"
#include "data/tables/database.h"
#include "kit/headless_backend.h"
#include "kit/kit.h"

class SaveTest : public ::testing::Test {
  protected:
    // Persons 0..6 (person 6 a guest); jobs 0..2; attacks 0 (槌), 1 and 2 (剣), 5 (槍),
    // no attacks 3 and 4; world places A, B, C, D in rows 0..3.
    SaveTest() {
        kit::Install(std::make_unique<kit::HeadlessBackend>());
        for (int n = 0; n <= 6; ++n)
            WriteTable("data/csv/ps/ps_" + std::to_string(n) + ".csv",
                       {"P" + std::to_string(n) + "," + std::to_string(10 + n) + ",2",
                        "1,2,3,4,5,6", "0"});
        for (int n = 0; n <= 2; ++n)
            WriteTable(
                "data/csv/jb/jb_" + std::to_string(n) + ".csv",
                JobTable("J" + std::to_string(n) + "," + std::to_string(30 + n) + ",8,4,2,1,20",
                         "-1,-1,-1,100", "3,3,3,3,3,3,0,-1", "0,0,0,0,0,0"));
        WriteTable("data/csv/at/at_0.csv",
                   AttackTable("A0,2,2,Crash", "1,3,10,3,1,0", "-1,-1,-1,50"));
        WriteTable("data/csv/at/at_1.csv",
                   AttackTable("A1,0,0,Slash", "1,2,10,3,1,0", "-1,-1,-1,50"));
        WriteTable("data/csv/at/at_2.csv",
                   AttackTable("A2,0,0,Slash", "1,4,10,3,1,0", "-1,-1,-1,50"));
        WriteTable("data/csv/at/at_5.csv",
                   AttackTable("A5,1,1,Thrust", "1,5,10,3,1,0", "-1,-1,-1,50"));
        WriteTable("data/csv/wr/world.csv", {"A,1,1", "B,2,2", "C,3,3", "D,4,4"});
        Db().LoadAll();
        Saves().clock = FixedTime;
    }
    ~SaveTest() override {
        Saves() = SaveSlots{};
        Player() = PlayerData{};
        Db() = GameDatabase{};
        kit::Install(nullptr);
    }

    // A party member of person p with job j and three attack numbers, built as the game
    // builds it.
    static BattleUnit Member(int p, int j, std::array<int, 3> attacks) {
        BattleUnit unit;
        unit.person = Db().Person(p);
        unit.job = Db().Job(j);
        for (size_t i = 0; i < 3; ++i) unit.attacks[i].number = attacks[i];
        BuildUnit(unit);
        return unit;
    }

    TempDir dir_;
};
