// The commands that change the player's data: the party (Limit, Party, State), the
// licences, warehouse and shops (Job, Attack, Sort), the world map (Stage) and the
// difficulty and stage variant (Diff, StVar).
#include <cstdint>
#include <limits>

#include "data/player/player_data.h"
#include "data/player/player_lists.h"
#include "data/tables/database.h"
#include "data/tables/place_marker.h"
#include "data/text/csv_grid.h"
#include "data/units/battle_unit.h"
#include "rules/scenario/script_commands.h"

namespace lists = script_lists;

namespace {

// Names are matched byte for byte and whole against the tables.
template <typename Def>
const Def* FindByName(const std::array<Def, kTableSize>& table, const std::string& name) {
    // Entries numbered -1 are skipped as empty; with duplicate names the first entry in table
    // order wins.
    for (const Def& def : table)
        if (def.number != -1 && def.name == name) return &def;
    return nullptr;
}

BattleUnit* MemberNamed(const std::string& name) {
    // Only occupied slots are compared, and the first slot holding that name is returned.
    for (BattleUnit& member : Player().party)
        if (!member.Empty() && member.name == name) return &member;
    return nullptr;
}

std::int32_t AddClamped(std::int32_t value, std::int32_t amount) {
    // Sums in 64 bits so the result saturates instead of wrapping: the maximum minus 5, plus 10,
    // gives the maximum.
    const std::int64_t sum = std::int64_t(value) + amount;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

SceneId Limit(const TextList& a) {
    if (BattleUnit* member = MemberNamed(a[0])) member->ap = -1;  // kept from the next sortie
    return kStay;
}

SceneId Party(const TextList& a) {
    // Seven arguments are needed even to empty a slot: the action, the slot, person, job and three
    // attacks.
    if (a.Count() < 7) return kStay;
    PlayerData& p = Player();
    int slot = ReadNumber(a[1]);
    // A slot number outside 0 to kPartySlots - 1 falls back to slot 0 instead of being refused.
    if (slot < 0 || slot >= kPartySlots) slot = 0;
    BattleUnit& member = p.party[size_t(slot)];
    // Any first argument other than Add empties the chosen slot.
    if (a[0] != "Add") {
        member.Clear();
        return kStay;
    }
    const GameDatabase& db = Db();
    const PersonDef* person = FindByName(db.persons, a[2]);
    const JobDef* job = FindByName(db.jobs, a[3]);
    // A member needs both a person and a job; without them the slot stays as it was.
    if (!person || !job) return kStay;
    BattleUnit fresh;
    fresh.person = person;
    fresh.job = job;
    for (int i = 0; i < 3; ++i) {
        const std::string& name = a[4 + i];
        // None, or an attack name not in the table, leaves that attack slot as the fresh unit had
        // it.
        if (name == "None") continue;
        if (const AttackDef* attack = FindByName(db.attacks, name)) fresh.attacks[size_t(i)] = *attack;
    }
    // The unit is built before the move, and the move replaces the whole slot, so nothing of the
    // old member is kept.
    BuildUnit(fresh);
    member = std::move(fresh);
    p.party_new = 1;
    // The licence joins the owned jobs unless already there; when AddOwnedJob fails (negative),
    // neither the sort nor the new flag happens.
    if (!lists::Contains(p.owned_jobs, job) && p.AddOwnedJob(*job) >= 0) {
        SortJobSlots(p.owned_jobs);
        p.owned_job_new = 1;
    }
    // Only the first shop slot holding this job is emptied, and the shop list is then resorted.
    for (size_t i = 0; i < p.shop_jobs.size(); ++i) {
        if (p.shop_jobs[i] != job) continue;
        lists::EmptySlot(p.shop_jobs, p.shop_job_count, i);
        SortJobSlots(p.shop_jobs);
        break;
    }
    return kStay;
}

SceneId Job(const TextList& a) {
    if (a.Count() < 2) return kStay;
    PlayerData& p = Player();
    const JobDef* job = FindByName(Db().jobs, a[1]);
    // An unknown job, or one the player already owns, changes neither list.
    if (!job || lists::Contains(p.owned_jobs, job)) return kStay;
    // Item takes the job into the player's hands; any other first argument offers it in the shop.
    if (a[0] == "Item") {
        // The licence moves out of the shop into the player's hands.
        if (p.AddOwnedJob(*job) < 0) return kStay;
        p.owned_job_new = 1;
        // Every shop slot holding the job is emptied here, and the shop list is not resorted.
        for (size_t i = 0; i < p.shop_jobs.size(); ++i)
            if (p.shop_jobs[i] == job) lists::EmptySlot(p.shop_jobs, p.shop_job_count, i);
    } else if (p.AddShopJob(*job) >= 0) {
        p.shop_job_new = 1;
    }
    return kStay;
}

SceneId Attack(const TextList& a) {
    if (a.Count() < 3) return kStay;
    PlayerData& p = Player();
    const AttackDef* attack = FindByName(Db().attacks, a[1]);
    if (!attack) return kStay;
    // A count of zero or below adds nothing; adding stops at the first failure, so the new flag is
    // set only when at least one copy went in.
    const int copies = ReadNumber(a[2]);
    const bool owned = a[0] == "Item";
    for (int i = 0; i < copies; ++i) {
        const bool added = owned ? p.AddOwnedAttack(*attack) >= 0
                                 : p.AddShopAttack(*attack) >= 0;
        if (!added) break;
        (owned ? p.owned_attack_new : p.shop_attack_new) = 1;
    }
    return kStay;
}

SceneId Sort(const TextList& a) {
    if (a.Count() < 2) return kStay;
    PlayerData& p = Player();
    // Item sorts the owned list and anything else the shop list; a first argument other than Job
    // or Attack sorts nothing.
    const bool owned = a[1] == "Item";
    if (a[0] == "Job") {
        owned ? SortJobSlots(p.owned_jobs) : SortJobSlots(p.shop_jobs);
    } else if (a[0] == "Attack") {
        owned ? SortAttackSlots(p.owned_attacks) : SortAttackSlots(p.shop_attacks);
    }
    return kStay;
}

SceneId Stage(const TextList& a) {
    if (a.Count() < 2) return kStay;
    WorldPlace* place = Db().Place(a[1]);
    if (!place) return kStay;
    // Any first argument but Add clears the place; Add without a stage number changes nothing.
    if (a[0] != "Add") {
        ClearStage(*place);
    } else if (a.Count() >= 3) {
        const int stage = ReadNumber(a[2]);
        // The stage number is stored even when it has no stage kind.
        place->stage = stage;
        // A number of no stage kind keeps the marker as it was.
        if (StageKindOf(stage) != StageKind::None) {
            const MarkerColors colours = MarkerColorsOf(stage);
            place->color = colours.main;
            place->highlight = colours.light;
        }
    }
    return kStay;
}

SceneId Diff(const TextList& a) {
    // An empty argument keeps the difficulty; any number other than 0 becomes 1.
    if (!a[0].empty()) Player().difficulty = ReadNumber(a[0]) != 0 ? 1 : 0;
    return kStay;
}

SceneId StVar(const TextList& a) {
    // The variant is stored as read, with no range check.
    Player().stage_variant = ReadNumber(a[0]);
    return kStay;
}

// Adds to a base value of the member's person: the table entry changes, so it holds for
// that person wherever it appears.
SceneId State(const TextList& a) {
    if (a.Count() < 3) return kStay;
    BattleUnit* member = MemberNamed(a[0]);
    if (!member || !member->person) return kStay;
    const int number = member->person->number;
    // The person's number indexes the database table that is changed, so a number outside it is
    // refused.
    if (number < 0 || number >= kTableSize) return kStay;
    PersonDef& person = Db().persons[size_t(number)];
    const std::string& stat = a[1];
    const std::int32_t amount = ReadNumber(a[2]);
    if (stat == "HP") {
        person.hp_bonus = AddClamped(person.hp_bonus, amount);
    } else if (stat == "Def") {
        person.defence = AddClamped(person.defence, amount);
    } else {
        // Other stat names carry a weapon index after the first underscore: a name such as X_2
        // adds to extra_damage[2] when 2 is below kWeaponKinds; no underscore or a bad index
        // changes nothing.
        const size_t underscore = stat.find('_');
        if (underscore == std::string::npos) return kStay;
        const int index = ReadNumber(std::string_view(stat).substr(underscore + 1));
        if (index < 0 || index >= kWeaponKinds) return kStay;
        std::int32_t& value = person.extra_damage[size_t(index)];
        value = AddClamped(value, amount);
    }
    // Only this member is rebuilt from the changed person here.
    BuildUnit(*member);
    return kStay;
}

}  // namespace

// Map assignment replaces any handler already under the same keyword.
void RegisterPlayerCommands(CommandTable& table) {
    table["Limit"] = Limit;
    table["Party"] = Party;
    table["Job"] = Job;
    table["Attack"] = Attack;
    table["Sort"] = Sort;
    table["Stage"] = Stage;
    table["Diff"] = Diff;
    table["StVar"] = StVar;
    table["State"] = State;
}
