// initdata: builds init/pldat_init.vq, the data a new game starts from, from the readable
// source content/init/player_init.txt.
//
//   initdata <source.txt> <game folder>
//
// The game folder must already hold the built tables (data/...): the tool loads them like
// the game does, fills the live player data from the source, and writes it with the
// game's own capture and save writer, so the file holds exactly what a save would.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "data/player/player_data.h"
#include "data/player/save_files.h"
#include "data/player/save_image.h"
#include "data/player/save_slots.h"
#include "data/tables/database.h"
#include "data/tables/place_marker.h"
#include "data/units/battle_unit.h"
#include "initdata/init_source.h"
#include "kit/sjis.h"

namespace {

// Reports a mistake in the source (with its line when known) and gives the exit code.
int Fail(int line, const std::string& why) {
    if (line > 0)
        std::fprintf(stderr, "initdata: line %d: %s\n", line, why.c_str());
    else
        std::fprintf(stderr, "initdata: %s\n", why.c_str());
    return 1;
}

std::string Num(int n) { return std::to_string(n); }

// A member whose character, job and attacks all exist and whose attacks the job can carry.
int AddMember(const InitMember& m, PlayerData& p) {
    const GameDatabase& db = Db();
    if (m.slot < 0 || m.slot >= kPartySlots) return Fail(m.line, "party slot " + Num(m.slot));
    if (!p.party[size_t(m.slot)].Empty()) return Fail(m.line, "party slot used twice");
    if (!db.Person(m.person)) return Fail(m.line, "no character " + Num(m.person));
    const JobDef* job = db.Job(m.job);
    if (!job) return Fail(m.line, "no job " + Num(m.job));
    int weight = 0;
    for (int a : m.attacks) {
        if (a == -1) continue;
        const AttackDef* attack = db.Attack(a);
        if (!attack) return Fail(m.line, "no attack " + Num(a));
        if (attack->level > job->level_limits[size_t(attack->weapon_kind)])
            return Fail(m.line, "the job cannot equip attack " + Num(a) + " (level)");
        weight += attack->weight;
    }
    if (weight > job->weight_capacity)
        return Fail(m.line, "attacks weigh " + Num(weight) + ", the job carries " +
                                Num(job->weight_capacity));

    BattleUnit& unit = p.party[size_t(m.slot)];
    unit.person = db.Person(m.person);
    unit.job = job;
    for (size_t j = 0; j < 3; ++j) unit.attacks[j].number = m.attacks[j];
    BuildUnit(unit);
    return 0;
}

// Puts the definitions into the first empty slots of one list, in the source's order.
template <typename Def>
int Fill(const std::vector<int>& numbers, const Def* (GameDatabase::*find)(int) const,
         int (PlayerData::*add)(const Def&), PlayerData& p, const char* what) {
    for (int n : numbers) {
        const Def* def = (Db().*find)(n);
        if (!def) return Fail(0, std::string("no ") + what + " " + Num(n));
        if ((p.*add)(*def) < 0) return Fail(0, std::string("too many entries: ") + what);
    }
    return 0;
}

int FillPlayer(const InitSource& src, PlayerData& p) {
    p.story_progress = src.story_progress;
    p.difficulty = src.difficulty;
    p.money = src.money;
    for (const InitMember& m : src.party)
        if (int r = AddMember(m, p)) return r;
    const auto job = &GameDatabase::Job;
    const auto attack = &GameDatabase::Attack;
    if (Fill(src.licences, job, &PlayerData::AddOwnedJob, p, "licence job") ||
        Fill(src.warehouse, attack, &PlayerData::AddOwnedAttack, p, "warehouse attack") ||
        Fill(src.shop_jobs, job, &PlayerData::AddShopJob, p, "shop job") ||
        Fill(src.shop_attacks, attack, &PlayerData::AddShopAttack, p, "shop attack"))
        return 1;
    SortJobSlots(p.owned_jobs);
    SortAttackSlots(p.owned_attacks);
    SortJobSlots(p.shop_jobs);
    SortAttackSlots(p.shop_attacks);
    for (int n : src.seen_jobs) {
        if (!Db().Job(n)) return Fail(0, "no seen job " + Num(n));
        p.seen_jobs[size_t(n)] = Db().Job(n);
    }
    for (int n : src.seen_attacks) {
        if (!Db().Attack(n)) return Fail(0, "no seen attack " + Num(n));
        p.seen_attacks[size_t(n)] = Db().Attack(n);
    }
    for (int row = 0; row < kWorldPlaces; ++row)
        if (WorldPlace* place = Db().PlaceAt(row)) ClearStage(*place);
    for (const InitPlace& place : src.places) {
        WorldPlace* found = Db().Place(kit::ToSjis(place.name));
        if (!found) return Fail(place.line, "no world-map place " + place.name);
        OfferStage(*found, place.stage);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: initdata <source.txt> <game folder>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "initdata: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    const auto source = ParseInitSource(text, error);
    if (!source) {
        std::fprintf(stderr, "initdata: %s: %s\n", argv[1], error.c_str());
        return 1;
    }

    std::error_code ec;
    std::filesystem::current_path(argv[2], ec);
    if (ec) {
        std::fprintf(stderr, "initdata: no game folder %s\n", argv[2]);
        return 1;
    }
    Db().LoadAll();
    if (!Db().Person(0)) {
        std::fprintf(stderr, "initdata: %s holds no built tables (data/csv/...)\n", argv[2]);
        return 1;
    }
    if (int r = FillPlayer(*source, Player())) return r;

    SaveSlot slot;
    CapturePlayerData(Player(), slot);
    const SaveImage image = EncodeSaveImage(slot, source->stamp);
    if (!WriteFileSafely("init", "pldat_init.vq", image, RealSaveFileOps())) {
        std::fprintf(stderr, "initdata: cannot write %s/init/pldat_init.vq\n", argv[2]);
        return 1;
    }
    return 0;
}
