/*
 * Turns a running battle, together with the player data, script state, mouse, trigger name, cursor
 * flag and random source text, into a byte snapshot and reads it back. Writing and reading follow
 * one fixed order (summary, player, script, mouse, trigger, cursor, random text, battle), and each
 * Get mirrors its Put field for field, so a field added to one must be added at the same place in
 * the other. Pointers are stored as references (unit places, table indexes or a unit's attack
 * copies) and resolved against the loaded battle. RestoreLiveBattle first loads into scratch
 * state, so a snapshot that fails to load leaves the live battle as it was.
 */
#include "rules/battle/battle_snapshot.h"

#include <algorithm>

#include "data/player/byte_stream.h"
#include "data/tables/database.h"
#include "kit/kit.h"
#include "rules/core/mouse.h"
#include "rules/scenario/global_state.h"
#include "rules/scenario/script_state.h"

namespace {

// Bounds a hostile file is held to; the game's own battles stay far below them.
constexpr std::uint32_t kPatternLimit = 4096;
constexpr std::uint32_t kListLimit = 1u << 16;
// Coordinates are held to ±2^20, so adding a pattern offset to a position stays well inside int.
constexpr std::int32_t kCoordinateLimit = 1 << 20;
constexpr size_t kTextLimit = 1u << 16;
// kScriptLimit caps the total length of one text list, and kTextLimit caps each of its lines.
constexpr size_t kScriptLimit = 1u << 22;

// ---- references -------------------------------------------------------------------
// A unit is named by its place: 0..63 a battle slot (side * 16 + slot), 100..105 a
// party member of the player data, -1 none. A table entry by its index in its table.

constexpr std::int32_t kPartyRefBase = 100;

// Searches the battle slots first, then the party; any other pointer is written as -1. Example:
// side 2, slot 5 gives 37, and party member 3 gives 103.
std::int32_t UnitRef(const BattleState& b, const BattleUnit* unit) {
    if (unit == nullptr) return -1;
    for (int s = 0; s < kSides; ++s)
        for (int i = 0; i < kSlotsPerSide; ++i)
            if (unit == &b.units[size_t(s)][size_t(i)]) return s * kSlotsPerSide + i;
    for (int i = 0; i < kPartySlots; ++i)
        if (unit == &b.player.party[size_t(i)]) return kPartyRefBase + i;
    return -1;
}

// The inverse of UnitRef; -1 and any other value outside the two ranges give nullptr.
BattleUnit* UnitAt(BattleState& b, std::int32_t ref) {
    if (ref >= 0 && ref < kSides * kSlotsPerSide)
        return &b.units[size_t(ref / kSlotsPerSide)][size_t(ref % kSlotsPerSide)];
    if (ref >= kPartyRefBase && ref < kPartyRefBase + kPartySlots)
        return &b.player.party[size_t(ref - kPartyRefBase)];
    return nullptr;
}

// An out-of-range reference marks the reader as failed and reads as -1, so UnitAt then gives
// nullptr.
std::int32_t ReadUnitRef(ByteReader& in) {
    const std::int32_t ref = in.I32();
    const bool ok = ref == -1 || (ref >= 0 && ref < kSides * kSlotsPerSide) ||
                    (ref >= kPartyRefBase && ref < kPartyRefBase + kPartySlots);
    if (!ok) in.Fail();
    return ok ? ref : -1;
}

template <typename Def, size_t N>
std::int32_t TableRef(const std::array<Def, N>& table, const Def* def) {
    if (def == nullptr) return -1;
    if (def < table.data() || def >= table.data() + N) return -1;
    return static_cast<std::int32_t>(def - table.data());
}

template <typename Def, size_t N>
const Def* ReadTableRef(ByteReader& in, const std::array<Def, N>& table) {
    // The index is held to -1..N-1, and -1 gives nullptr.
    const std::int32_t i = in.Within(-1, static_cast<std::int32_t>(N) - 1);
    return i < 0 ? nullptr : &table[size_t(i)];
}

// An attack pointer: a table attack, a unit's copy (1000 + unit ref * 3 + slot) or none.
constexpr std::int32_t kUnitAttackBase = 1000;

// Table attacks are tried first; otherwise the pointer is matched against each battle unit's three
// attack copies. Example: side 1, slot 2, attack 1 gives 1000 + (16 + 2) × 3 + 1 = 1055.
std::int32_t AttackRef(const BattleState& b, const AttackDef* attack) {
    if (attack == nullptr) return -1;
    const std::int32_t table = TableRef(Db().attacks, attack);
    if (table >= 0) return table;
    for (int s = 0; s < kSides; ++s)
        for (int i = 0; i < kSlotsPerSide; ++i)
            for (int k = 0; k < 3; ++k)
                if (attack == &b.units[size_t(s)][size_t(i)].attacks[size_t(k)])
                    return kUnitAttackBase + (s * kSlotsPerSide + i) * 3 + k;
    return -1;
}

const AttackDef* ReadAttackRef(ByteReader& in, BattleState& b) {
    const std::int32_t ref = in.Within(-1, kUnitAttackBase + kSides * kSlotsPerSide * 3 - 1);
    if (ref < 0) return nullptr;
    if (ref < kTableSize) return &Db().attacks[size_t(ref)];
    // Values from kTableSize up to kUnitAttackBase name nothing, and they fail the read.
    if (ref < kUnitAttackBase) {
        in.Fail();
        return nullptr;
    }
    // Example: 1055 gives unit 18 and slot 1. The upper bound is 1000 + 64 × 3 - 1 = 1191, which
    // gives at most unit 63, always a battle slot.
    const std::int32_t unit = (ref - kUnitAttackBase) / 3;
    return &UnitAt(b, unit)->attacks[size_t((ref - kUnitAttackBase) % 3)];
}

// ---- values -----------------------------------------------------------------------

template <typename T, size_t N>
void PutInts(ByteWriter& out, const std::array<T, N>& values) {
    // Every element is written as a 32-bit int, whatever its own type; GetInts casts it back.
    for (const T& v : values) out.I32(static_cast<std::int32_t>(v));
}

template <typename T, size_t N>
void GetInts(ByteReader& in, std::array<T, N>& values) {
    for (T& v : values) v = static_cast<T>(in.I32());
}

template <size_t N>
void PutBytes(ByteWriter& out, const std::array<std::uint8_t, N>& values) {
    for (std::uint8_t v : values) out.U8(v);
}

template <size_t N>
void GetBytes(ByteReader& in, std::array<std::uint8_t, N>& values) {
    for (std::uint8_t& v : values) v = in.U8();
}

void PutIntList(ByteWriter& out, const std::vector<std::int32_t>& list) {
    // A list is written as a 32-bit count followed by its items.
    out.U32(static_cast<std::uint32_t>(list.size()));
    for (std::int32_t v : list) out.I32(v);
}

void GetIntList(ByteReader& in, std::vector<std::int32_t>& list) {
    // The length is read under the kListLimit cap before the list is filled.
    list.assign(in.Count(kListLimit), 0);
    for (std::int32_t& v : list) v = in.I32();
}

void PutPattern(ByteWriter& out, const CellPattern& pattern) {
    out.U32(static_cast<std::uint32_t>(pattern.size()));
    // Each pattern cell is two column/row pairs, four ints in all.
    for (const PatternCell& c : pattern) {
        out.I32(c.first.column);
        out.I32(c.first.row);
        out.I32(c.second.column);
        out.I32(c.second.row);
    }
}

void GetPattern(ByteReader& in, CellPattern& pattern) {
    pattern.assign(in.Count(kPatternLimit), PatternCell{});
    for (PatternCell& c : pattern) {
        c.first.column = in.Within(-kCoordinateLimit, kCoordinateLimit);
        c.first.row = in.Within(-kCoordinateLimit, kCoordinateLimit);
        c.second.column = in.Within(-kCoordinateLimit, kCoordinateLimit);
        c.second.row = in.Within(-kCoordinateLimit, kCoordinateLimit);
    }
}

void PutAttack(ByteWriter& out, const AttackDef& a) {
    // This field order is the file format; GetAttack reads the same sequence.
    out.I32(a.number);
    out.Text(a.name);
    out.I32(a.weapon_kind);
    out.I32(a.attribute);
    out.Text(a.effect_name);
    out.I32(a.effect_variant);
    out.I32(a.level);
    out.I32(a.weight);
    out.I32(a.power);
    out.I32(a.ap_cost);
    out.I32(a.stop);
    out.I32(a.row1_sixth);
    PutInts(out, a.specials);
    for (bool f : a.special_flags) out.Bool(f);
    out.I32(a.price);
    PutPattern(out, a.range);
    PutPattern(out, a.area);
    out.I32(a.reach);
}

void GetAttack(ByteReader& in, AttackDef& a) {
    a.number = in.Within(-1, kTableSize - 1);
    a.name = in.Text();
    // The weapon kind and attribute are held to their table sizes because the damage rules use
    // them as indexes.
    a.weapon_kind = in.Within(0, kWeaponKinds - 1);
    a.attribute = in.Within(0, kAttributes - 1);
    a.effect_name = in.Text();
    a.effect_variant = in.I32();
    a.level = in.I32();
    a.weight = in.I32();
    a.power = in.I32();
    a.ap_cost = in.I32();
    a.stop = in.I32();
    a.row1_sixth = in.I32();
    GetInts(in, a.specials);
    for (bool& f : a.special_flags) f = in.Bool();
    a.price = in.I32();
    GetPattern(in, a.range);
    GetPattern(in, a.area);
    a.reach = in.I32();
}

void PutUnit(ByteWriter& out, const BattleUnit& u) {
    out.I32(u.id);
    // An empty unit is stored as its id alone, and GetUnit stops after the id in the same case.
    if (u.Empty()) return;
    out.Text(u.name);
    out.Text(u.job_name);
    out.I32(u.max_hp);
    out.I32(u.hp);
    out.F64(u.hp_ratio);
    out.I32(u.max_ap);
    out.I32(u.ap);
    out.I32(u.ap_plus);
    out.I32(u.move_cost);
    out.I32(u.turn_cost);
    out.I32(u.defence);
    out.I32(u.weight_capacity);
    out.I32(u.equipped_weight);
    PutInts(out, u.job_specials);
    PutBytes(out, u.job_flags);
    PutInts(out, u.level_limits);
    PutInts(out, u.weapon_bonus);
    PutInts(out, u.resistances);
    out.I32(TableRef(Db().persons, u.person));
    out.I32(TableRef(Db().jobs, u.job));
    // The face and the sprite sheet follow from the person and the job; a unit built
    // without a person (none in the game) keeps neither.
    out.Bool(u.person != nullptr && u.face == u.person->face);
    for (const AttackDef& a : u.attacks) PutAttack(out, a);
    out.I32(u.selected_slot);
    PutPattern(out, u.move_pattern);
    out.I32(u.move_reach);
    PutInts(out, u.behaviour);
    out.I32(u.side);
    out.I32(u.x);
    out.I32(u.y);
    out.I32(u.pixel_x);
    out.I32(u.pixel_y);
    out.I32(u.slide_x);
    out.I32(u.slide_y);
    out.I32(u.facing);
    out.U8(u.defending);
    out.U32(u.uid);
    out.U32(u.rotations);
}

void GetUnit(ByteReader& in, BattleUnit& u) {
    // Starts from a default unit, so an empty slot, and the face and images when the person or job
    // is missing, keep their default values.
    u = BattleUnit{};
    u.id = in.Within(-1, kTableSize - 1);
    if (u.Empty()) return;
    u.name = in.Text();
    u.job_name = in.Text();
    u.max_hp = in.I32();
    u.hp = in.I32();
    u.hp_ratio = in.F64();
    u.max_ap = in.I32();
    u.ap = in.I32();
    u.ap_plus = in.I32();
    u.move_cost = in.I32();
    u.turn_cost = in.I32();
    u.defence = in.I32();
    u.weight_capacity = in.I32();
    u.equipped_weight = in.I32();
    GetInts(in, u.job_specials);
    GetBytes(in, u.job_flags);
    GetInts(in, u.level_limits);
    GetInts(in, u.weapon_bonus);
    GetInts(in, u.resistances);
    u.person = ReadTableRef(in, Db().persons);
    u.job = ReadTableRef(in, Db().jobs);
    const bool person_face = in.Bool();
    if (u.person != nullptr && person_face) u.face = u.person->face;
    // The sprite is the person's when it has frames, otherwise the job's.
    if (u.person != nullptr && u.job != nullptr)
        u.images = u.person->sprite.frames.empty() ? &u.job->sprite : &u.person->sprite;
    for (AttackDef& a : u.attacks) GetAttack(in, a);
    // selected_slot, side and position are held to the ranges that the battle code indexes with.
    u.selected_slot = in.Within(0, 2);
    GetPattern(in, u.move_pattern);
    u.move_reach = in.I32();
    GetInts(in, u.behaviour);
    u.side = in.Within(0, kSides - 1);
    u.x = in.Within(-kCoordinateLimit, kCoordinateLimit);
    u.y = in.Within(-kCoordinateLimit, kCoordinateLimit);
    u.pixel_x = in.I32();
    u.pixel_y = in.I32();
    u.slide_x = in.I32();
    u.slide_y = in.I32();
    u.facing = in.Within(0, 10);
    u.defending = in.U8();
    u.uid = in.U32();
    u.rotations = in.U32();
}

void PutTextList(ByteWriter& out, const TextList& list) {
    // Writes the item count, then each line.
    out.U32(static_cast<std::uint32_t>(list.Count()));
    for (const std::string& line : list.Items()) out.Text(line);
}

void GetTextList(ByteReader& in, TextList& list) {
    const std::uint32_t n = in.Count(kListLimit);
    std::vector<std::string> items;
    size_t total = 0;
    // Stops reading once the reader has failed, and fails it when the total length of the lines
    // passes kScriptLimit.
    for (std::uint32_t i = 0; i < n && !in.Failed(); ++i) {
        items.push_back(in.Text(kTextLimit));
        total += items.back().size();
        if (total > kScriptLimit) in.Fail();
    }
    // A list always holds at least one element.
    list = items.empty() ? TextList() : TextList(std::move(items));
}

// ---- the parts ----------------------------------------------------------------------

void PutSummary(ByteWriter& out, const BattleState& b) {
    // The summary comes first so that ReadSnapshotSummary and LoadSnapshotPlayer can stop right
    // after it.
    out.I32(b.stage_number);
    out.I32(b.player.difficulty);
    out.I32(b.player.stage_variant);
    out.Text(StageTitle(b));
    out.I32(b.phase);
    out.I32(b.turn_counter);
}

SnapshotSummary GetSummary(ByteReader& in) {
    SnapshotSummary s;
    s.stage_number = in.I32();
    s.difficulty = in.I32();
    s.stage_variant = in.I32();
    s.title = in.Text();
    // The phase is held to the same bounds that GetBattle uses.
    s.phase = in.Within(kPhaseQuickStart, kPhaseAttack + 9);
    s.turn = in.I32();
    return s;
}

void PutPlayer(ByteWriter& out, const PlayerData& p) {
    const GameDatabase& db = Db();
    out.I32(p.story_progress);
    out.I32(p.current_stage);
    out.I32(p.difficulty);
    out.I32(p.stage_variant);
    out.I32(p.money);
    // Each pointer array is written entry by entry as table indexes, then its count; an entry not
    // found in the table becomes -1 and reads back as null.
    for (const JobDef* j : p.owned_jobs) out.I32(TableRef(db.jobs, j));
    out.I32(p.owned_job_count);
    for (const AttackDef* a : p.owned_attacks) out.I32(TableRef(db.attacks, a));
    out.I32(p.owned_attack_count);
    for (const JobDef* j : p.shop_jobs) out.I32(TableRef(db.jobs, j));
    out.I32(p.shop_job_count);
    for (const AttackDef* a : p.shop_attacks) out.I32(TableRef(db.attacks, a));
    out.I32(p.shop_attack_count);
    for (const JobDef* j : p.seen_jobs) out.I32(TableRef(db.jobs, j));
    for (const AttackDef* a : p.seen_attacks) out.I32(TableRef(db.attacks, a));
    for (const BattleUnit& u : p.party) PutUnit(out, u);
    out.U8(p.party_new);
    out.U8(p.owned_job_new);
    out.U8(p.owned_attack_new);
    out.U8(p.shop_job_new);
    out.U8(p.shop_attack_new);
}

void GetPlayer(ByteReader& in, PlayerData& p) {
    const GameDatabase& db = Db();
    p.story_progress = in.I32();
    p.current_stage = in.I32();
    // The difficulty is held to 0 or 1, and the owned and shop counts to their slot totals.
    p.difficulty = in.Within(0, 1);
    p.stage_variant = in.I32();
    p.money = in.I32();
    for (const JobDef*& j : p.owned_jobs) j = ReadTableRef(in, db.jobs);
    p.owned_job_count = in.Within(0, kOwnedSlots);
    for (const AttackDef*& a : p.owned_attacks) a = ReadTableRef(in, db.attacks);
    p.owned_attack_count = in.Within(0, kOwnedSlots);
    for (const JobDef*& j : p.shop_jobs) j = ReadTableRef(in, db.jobs);
    p.shop_job_count = in.Within(0, kShopSlots);
    for (const AttackDef*& a : p.shop_attacks) a = ReadTableRef(in, db.attacks);
    p.shop_attack_count = in.Within(0, kShopSlots);
    for (const JobDef*& j : p.seen_jobs) j = ReadTableRef(in, db.jobs);
    for (const AttackDef*& a : p.seen_attacks) a = ReadTableRef(in, db.attacks);
    for (BattleUnit& u : p.party) GetUnit(in, u);
    p.party_new = in.U8();
    p.owned_job_new = in.U8();
    p.owned_attack_new = in.U8();
    p.shop_job_new = in.U8();
    p.shop_attack_new = in.U8();
}

void PutScript(ByteWriter& out, const ScriptState& s) {
    // Picture handles are stored only as presence flags plus their names and keys; GetScript looks
    // them up again.
    out.Bool(s.background != 0);
    out.Text(s.background_name);
    out.I32(s.background_x);
    out.I32(s.background_y);
    out.I32(s.loaded_stage);
    out.Bool(s.window_active);
    out.Bool(s.waiting);
    out.Bool(s.trigger_wait);
    out.Bool(s.option_mode);
    out.Bool(s.end_roll_running);
    out.I32(static_cast<std::int32_t>(s.active));
    out.I32(s.line_index);
    out.I32(s.line_count);
    // The four script lists go in a fixed order: before, battle, after, result.
    for (const TextList* list : {&s.before, &s.battle, &s.after, &s.result}) PutTextList(out, *list);
    for (const std::string& line : s.message) out.Text(line);
    out.Text(s.speaker);
    PutTextList(out, s.options);
    PutTextList(out, s.trigger_arguments);
    for (const std::string& line : s.popup) out.Text(line);
    out.I32(s.popup_x);
    out.I32(s.popup_y);
    out.Bool(s.popup_shown);
    out.Bool(s.face != 0);
    out.Text(s.face_key);
    out.I32(s.darkness);
    out.I32(s.fade_direction);
    out.I32(s.fade_speed);
}

// The pictures are looked up again by name only when the load is for real (`live`).
void GetScript(ByteReader& in, ScriptState& s, bool live) {
    const bool background = in.Bool();
    s.background_name = in.Text();
    s.background_x = in.I32();
    s.background_y = in.I32();
    s.loaded_stage = in.I32();
    s.window_active = in.Bool();
    s.waiting = in.Bool();
    s.trigger_wait = in.Bool();
    s.option_mode = in.Bool();
    s.end_roll_running = in.Bool();
    s.active = static_cast<ScriptPhase>(in.Within(0, static_cast<int>(ScriptPhase::Result)));
    s.line_index = in.I32();
    s.line_count = in.I32();
    for (TextList* list : {&s.before, &s.battle, &s.after, &s.result}) GetTextList(in, *list);
    for (std::string& line : s.message) line = in.Text();
    s.speaker = in.Text();
    GetTextList(in, s.options);
    GetTextList(in, s.trigger_arguments);
    for (std::string& line : s.popup) line = in.Text();
    s.popup_x = in.I32();
    s.popup_y = in.I32();
    s.popup_shown = in.Bool();
    const bool face = in.Bool();
    s.face_key = in.Text();
    s.darkness = in.Within(0, 255);
    s.fade_direction = in.Within(-1, 1);
    s.fade_speed = in.I32();
    // The link to the running battle is never stored and is always reset to null.
    s.running_battle = nullptr;
    const ScriptHost& host = Global().host;
    s.background = 0;
    s.face = 0;
    // Handles start at 0, and a check load returns here without loading any picture.
    if (!live) return;
    // When the host has no lookup, the handle becomes kit::kNoHandle rather than 0.
    if (background) s.background = host.background ? host.background(s.background_name) : kit::kNoHandle;
    if (face) s.face = host.face ? host.face(s.face_key) : kit::kNoHandle;
}

void PutMouse(ByteWriter& out, const MouseState& m) {
    for (std::int32_t v : {m.x, m.y, m.cell_x, m.cell_y, m.prev_cell_x, m.prev_cell_y})
        out.I32(v);
    out.Bool(m.moved);
    for (std::int32_t v : {m.left, m.middle, m.right, m.wheel}) out.I32(v);
}

void GetMouse(ByteReader& in, MouseState& m) {
    for (std::int32_t* v : {&m.x, &m.y, &m.cell_x, &m.cell_y, &m.prev_cell_x, &m.prev_cell_y})
        *v = in.I32();
    m.moved = in.Bool();
    // Button states are held to kReleased..kHeld, and the wheel to the single step -1..1 that
    // OperateAttack adds.
    for (std::int32_t* v : {&m.left, &m.middle, &m.right}) *v = in.Within(kReleased, kHeld);
    m.wheel = in.Within(-1, 1);
}

void PutEffect(ByteWriter& out, const BattleState& b, const EffectFields& e) {
    for (std::int32_t v : {e.step, e.counter_a, e.counter_b, e.variant}) out.I32(v);
    // The attacker and attack are stored as references and rebuilt against the loaded units.
    out.I32(UnitRef(b, e.attacker));
    out.I32(AttackRef(b, e.attack));
    for (std::int32_t v : {e.target_x, e.target_y, e.point_x, e.point_y, e.delta_x, e.delta_y,
                           e.step_x, e.step_y, e.arc_offset, e.arc_speed})
        out.I32(v);
    for (double v : {e.beam_centre_x, e.beam_centre_y, e.beam_half_length}) out.F64(v);
    for (const auto& row : e.colours) PutInts(out, row);
    for (double v : e.facing_angles) out.F64(v);
}

void GetEffect(ByteReader& in, BattleState& b, EffectFields& e) {
    // The step may be -1, the value LaunchAttack sets for a computer attack that is still waiting
    // for its display.
    e.step = in.Within(-1, 1 << 20);
    for (std::int32_t* v : {&e.counter_a, &e.counter_b, &e.variant}) *v = in.I32();
    e.attacker = UnitAt(b, ReadUnitRef(in));
    e.attack = ReadAttackRef(in, b);
    for (std::int32_t* v : {&e.target_x, &e.target_y, &e.point_x, &e.point_y, &e.delta_x,
                            &e.delta_y, &e.step_x, &e.step_y, &e.arc_offset, &e.arc_speed})
        *v = in.I32();
    for (double* v : {&e.beam_centre_x, &e.beam_centre_y, &e.beam_half_length}) *v = in.F64();
    for (auto& row : e.colours) GetInts(in, row);
    for (double& v : e.facing_angles) v = in.F64();
}

void PutBattle(ByteWriter& out, const BattleState& b) {
    // Units come first in the battle part, so every later unit reference resolves against the
    // loaded slots.
    for (const auto& side : b.units)
        for (const BattleUnit& u : side) PutUnit(out, u);
    for (const SideTotals& t : b.sides) {
        for (std::int32_t v : {t.live, t.start, t.hp, t.max_hp}) out.I32(v);
        out.F64(t.ratio);
    }
    // Every field cell in storage order: occupant reference, kind, highlight, range flag and
    // outline.
    for (int i = 0; i < kFieldCells; ++i) {
        const MapCell& c = b.map.At(i);
        out.I32(UnitRef(b, c.occupant));
        out.I32(c.kind);
        out.U32(c.highlight);
        out.U8(c.in_range);
        out.U32(c.outline);
    }
    out.I32(b.step);
    out.I32(b.phase);
    out.Text(b.advice);
    out.U32(static_cast<std::uint32_t>(b.drops.size()));
    for (const AttackDef* drop : b.drops) out.I32(AttackRef(b, drop));
    PutInts(out, b.placed);
    out.I32(b.roster_cursor);
    out.I32(b.placements_left);
    out.I32(b.stage_number);
    out.Text(b.field_type);
    out.Text(b.music);
    out.I32(b.reward);
    out.I32(UnitRef(b, b.hovered));
    out.I32(UnitRef(b, b.acting));
    out.I32(b.command);
    out.I32(b.panel_choice);
    out.I32(b.turn_counter);
    for (std::uint8_t v : {b.refresh_request, b.gauges_shown, b.dialog_open, b.animation}) out.U8(v);
    out.I32(b.frame_count);
    for (const std::string& name : b.command_names) out.Text(name);
    out.I32(UnitRef(b, b.mover));
    for (std::int32_t v : {b.start_x, b.start_y, b.target_x, b.target_y, b.origin_px, b.origin_py,
                           b.distance_px, b.distance_py, b.step_px, b.step_py})
        out.I32(v);
    out.I32(b.cursor_side);
    out.I32(b.cursor_slot);
    out.I32(UnitRef(b, b.cursor_unit));
    out.U8(b.auto_battle);
    out.I32(UnitRef(b, b.attacker));
    out.I32(b.attack_slot);
    out.U8(b.hostile_in_area);
    // cell_flags carries its own count, and the HP and AP damage lists follow with theirs;
    // GetBattle checks that all three agree.
    out.U32(static_cast<std::uint32_t>(b.cell_flags.size()));
    for (std::uint8_t f : b.cell_flags) out.U8(f);
    out.I32(b.ap_cost);
    PutIntList(out, b.hp_damage);
    PutIntList(out, b.ap_damage);
    out.I32(b.effect_value);
    PutEffect(out, b, b.effect);
    // Each plan marker is a unit reference followed by four ints.
    for (const PlanMarker& m : b.plan) {
        out.I32(UnitRef(b, m.unit));
        for (std::int32_t v : {m.kind, m.value, m.x, m.y}) out.I32(v);
    }
    PutIntList(out, b.recorded_jobs);
    PutIntList(out, b.recorded_attacks);
    out.I32(b.stay_threat.hp);
    out.I32(b.stay_threat.ap);
    out.I32(b.stay_threat.kills);
    out.F64(b.chosen_score);
    out.F64(b.chosen_hp);
    out.I32(b.chosen_x);
    out.I32(b.chosen_y);
    PutInts(out, b.actions_taken);
    out.U8(b.player_turn_began);
}

void GetBattle(ByteReader& in, BattleState& b) {
    for (auto& side : b.units)
        for (BattleUnit& u : side) GetUnit(in, u);
    for (SideTotals& t : b.sides) {
        for (std::int32_t* v : {&t.live, &t.start, &t.hp, &t.max_hp}) *v = in.I32();
        t.ratio = in.F64();
    }
    for (int i = 0; i < kFieldCells; ++i) {
        MapCell& c = b.map.At(i);
        // Occupants are read back as references, not worked out again from unit positions.
        c.occupant = UnitAt(b, ReadUnitRef(in));
        c.kind = in.I32();
        c.highlight = in.U32();
        c.in_range = in.U8();
        c.outline = in.U32();
    }
    b.step = in.I32();
    b.phase = in.Within(kPhaseQuickStart, kPhaseAttack + 9);
    b.advice = in.Text(kTextLimit);
    b.drops.assign(in.Count(kListLimit), nullptr);
    for (const AttackDef*& drop : b.drops) drop = ReadAttackRef(in, b);
    for (std::int32_t& p : b.placed) p = in.Within(-1, kPartySlots - 1);
    b.roster_cursor = in.Within(-1, kSlotsPerSide);
    b.placements_left = in.I32();
    const std::int32_t stage = in.I32();
    // A snapshot of another stage fails here as well as at the summary check.
    if (stage != b.stage_number) in.Fail();
    b.field_type = in.Text();
    b.music = in.Text();
    b.reward = in.I32();
    b.hovered = UnitAt(b, ReadUnitRef(in));
    b.acting = UnitAt(b, ReadUnitRef(in));
    b.command = in.Within(kCommandTurn, kCommandRetire);
    b.panel_choice = in.Within(-1, 6);
    b.turn_counter = in.I32();
    for (std::uint8_t* v : {&b.refresh_request, &b.gauges_shown, &b.dialog_open, &b.animation})
        *v = in.U8();
    b.frame_count = in.I32();
    for (std::string& name : b.command_names) name = in.Text();
    b.mover = UnitAt(b, ReadUnitRef(in));
    for (std::int32_t* v : {&b.start_x, &b.start_y, &b.target_x, &b.target_y, &b.origin_px,
                            &b.origin_py, &b.distance_px, &b.distance_py, &b.step_px, &b.step_py})
        *v = in.I32();
    b.cursor_side = in.Within(-1, kSides);
    b.cursor_slot = in.Within(-1, kSlotsPerSide);
    b.cursor_unit = UnitAt(b, ReadUnitRef(in));
    b.auto_battle = in.U8();
    b.attacker = UnitAt(b, ReadUnitRef(in));
    b.attack_slot = in.Within(0, 2);
    b.hostile_in_area = in.U8();
    // cell_flags is capped at kPatternLimit, the same cap as a pattern's length.
    b.cell_flags.assign(in.Count(kPatternLimit), 0);
    for (std::uint8_t& f : b.cell_flags) f = in.U8();
    b.ap_cost = in.I32();
    GetIntList(in, b.hp_damage);
    GetIntList(in, b.ap_damage);
    // The three lists are read by the same index, up to the largest area on the field.
    if (b.hp_damage.size() != b.cell_flags.size() || b.ap_damage.size() != b.cell_flags.size())
        in.Fail();
    // The damage lists must be at least as long as the largest area of any unit's attack, and
    // never shorter than 1. Example: areas of 1, 5 and 9 cells need lists of 9.
    size_t largest_area = 1;
    for (const auto& side : b.units)
        for (const BattleUnit& u : side)
            for (const AttackDef& a : u.attacks) largest_area = std::max(largest_area, a.area.size());
    if (!in.Failed() && b.hp_damage.size() < largest_area) in.Fail();
    b.effect_value = in.I32();
    // Read after the units, so an attack reference into a unit's copy points at the loaded attack.
    GetEffect(in, b, b.effect);
    for (PlanMarker& m : b.plan) {
        m.unit = UnitAt(b, ReadUnitRef(in));
        for (std::int32_t* v : {&m.kind, &m.value, &m.x, &m.y}) *v = in.I32();
    }
    GetIntList(in, b.recorded_jobs);
    GetIntList(in, b.recorded_attacks);
    b.stay_threat.hp = in.I32();
    b.stay_threat.ap = in.I32();
    b.stay_threat.kills = in.I32();
    b.chosen_score = in.F64();
    b.chosen_hp = in.F64();
    b.chosen_x = in.I32();
    b.chosen_y = in.I32();
    GetInts(in, b.actions_taken);
    b.player_turn_began = in.U8();
    // What the computer players remembered belongs to the battle as it was.
    b.estimator = MakeFastEstimator();
}

// Reads the parts in capture order into the battle and into whichever run targets are set, and
// drops the rest into locals. It succeeds only when nothing failed and every byte was used. A
// failure partway leaves the battle partly overwritten, so RestoreLiveBattle runs a scratch load
// first.
bool LoadInto(std::span<const std::uint8_t> bytes, BattleState& battle, SnapshotRun& run,
              bool live) {
    ByteReader in(bytes);
    const SnapshotSummary summary = GetSummary(in);
    // Returns before touching the battle when the summary fails or names another stage.
    if (in.Failed() || summary.stage_number != battle.stage_number) return false;
    GetPlayer(in, battle.player);
    // Parts the caller did not ask for are read and dropped.
    ScriptState script;
    MouseState mouse;
    // Pictures are loaded only for a live load into a real script state.
    GetScript(in, run.script ? *run.script : script, live && run.script);
    GetMouse(in, run.mouse ? *run.mouse : mouse);
    const std::string trigger = in.Text();
    if (run.trigger_name) *run.trigger_name = trigger;
    const std::uint8_t cursor = in.U8();
    if (run.cursor_shown) *run.cursor_shown = cursor;
    // The random source text is capped at 16384 bytes.
    run.random_state = in.Text(16384);
    GetBattle(in, battle);
    return !in.Failed() && in.AtEnd();
}

}  // namespace

// The story stage's title, else the free stage's place, else an empty string.
std::string StageTitle(const BattleState& battle) {
    if (battle.stage) return battle.stage->title;
    if (battle.free_stage) return battle.free_stage->place;
    return {};
}

// Run parts that are missing are written as defaults (an empty script, a still mouse, an empty
// trigger, the cursor shown as 1), so the layout of the bytes never changes.
std::vector<std::uint8_t> CaptureBattle(const BattleState& battle, const SnapshotRun& run) {
    ByteWriter out;
    PutSummary(out, battle);
    PutPlayer(out, battle.player);
    PutScript(out, run.script ? *run.script : ScriptState{});
    PutMouse(out, run.mouse ? *run.mouse : MouseState{});
    out.Text(run.trigger_name ? *run.trigger_name : std::string());
    out.U8(run.cursor_shown ? *run.cursor_shown : 1);
    out.Text(run.random_state);
    PutBattle(out, battle);
    return out.Take();
}

// Reads only the leading summary and leaves the rest of the bytes unread.
std::optional<SnapshotSummary> ReadSnapshotSummary(std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes);
    SnapshotSummary summary = GetSummary(in);
    if (in.Failed()) return std::nullopt;
    return summary;
}

// Loads into a local copy first, so a failed read leaves the caller's player unchanged; the battle
// part is never read.
bool LoadSnapshotPlayer(std::span<const std::uint8_t> bytes, PlayerData& player) {
    ByteReader in(bytes);
    GetSummary(in);
    PlayerData loaded;
    GetPlayer(in, loaded);
    if (in.Failed()) return false;
    player = loaded;
    return true;
}

bool LoadBattle(std::span<const std::uint8_t> bytes, BattleState& battle, SnapshotRun& run) {
    return LoadInto(bytes, battle, run, true);
}

// A dry run: it loads into a throwaway player, battle, script and mouse, with the snapshot's own
// stage number so the stage checks pass, then lets the kit check the random text.
bool SnapshotLoads(std::span<const std::uint8_t> bytes) {
    const auto summary = ReadSnapshotSummary(bytes);
    if (!summary) return false;
    PlayerData player;
    BattleState battle(player);
    battle.stage_number = summary->stage_number;
    ScriptState script;
    MouseState mouse;
    std::string trigger;
    std::uint8_t cursor = 1;
    SnapshotRun run{&script, &mouse, &trigger, &cursor, {}};
    if (!LoadInto(bytes, battle, run, false)) return false;
    // The kit checks the random source's text as it takes it; the source is put back.
    const std::string before = kit::RandomState();
    if (!kit::SetRandomState(run.random_state)) return false;
    kit::SetRandomState(before);
    return true;
}

// Points every run part at the global state and leaves random_state empty for the caller to fill.
SnapshotRun GlobalRun() {
    GlobalState& g = Global();
    return SnapshotRun{&g.script, &g.mouse, &g.trigger_name, &g.cursor_shown, {}};
}

std::vector<std::uint8_t> CaptureLiveBattle(const BattleState& battle) {
    SnapshotRun run = GlobalRun();
    run.random_state = kit::RandomState();
    return CaptureBattle(battle, run);
}

// Checks the whole snapshot on scratch state before loading, so a rejected snapshot leaves the
// battle and the globals as they were. The random source is set only after the real load.
bool RestoreLiveBattle(std::span<const std::uint8_t> bytes, BattleState& battle) {
    if (!SnapshotLoads(bytes)) return false;
    SnapshotRun run = GlobalRun();
    if (!LoadBattle(bytes, battle, run)) return false;  // cannot happen after the check
    // The result is not checked, because SnapshotLoads has already accepted this text.
    kit::SetRandomState(run.random_state);
    return true;
}
