// Loaders of one slot of the person, job and attack tables. Each expects an absent slot,
// fills it from "data/" when the slot's table file exists and returns whether it did.
#pragma once

#include <string>

#include "data/tables/defs.h"

std::string PersonTablePath(int n);  // "data/csv/ps/ps_N.csv"
std::string JobTablePath(int n);     // "data/csv/jb/jb_N.csv"
std::string AttackTablePath(int n);  // "data/csv/at/at_N.csv"

bool LoadPersonSlot(int n, PersonDef& person);
bool LoadJobSlot(int n, JobDef& job, std::string& explanation);
bool LoadAttackSlot(int n, AttackDef& attack, std::string& explanation);
