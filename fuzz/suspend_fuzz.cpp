// Feeds arbitrary bytes to the suspend file's reader: the envelope, and (past the
// checksum, which random bytes rarely match) the battle's bytes directly. Besides the
// sanitizers' checks it asserts that whatever loads captures back to bytes that load to
// the same battle again.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "data/player/suspend_file.h"
#include "kit/kit.h"
#include "rules/battle/battle_snapshot.h"
#include "rules/core/mouse.h"
#include "rules/scenario/script_state.h"

namespace {

std::vector<std::uint8_t> LoadAndCapture(std::span<const std::uint8_t> bytes, bool& loaded) {
    loaded = false;
    const auto summary = ReadSnapshotSummary(bytes);
    if (!summary || !SnapshotLoads(bytes)) return {};
    PlayerData player;
    BattleState battle(player);
    battle.stage_number = summary->stage_number;
    ScriptState script;
    MouseState mouse;
    std::string trigger;
    std::uint8_t cursor = 1;
    SnapshotRun run{&script, &mouse, &trigger, &cursor, {}};
    if (!LoadBattle(bytes, battle, run)) std::abort();  // SnapshotLoads said it loads
    loaded = true;
    return CaptureBattle(battle, run);
}

void CheckBattle(std::span<const std::uint8_t> bytes) {
    bool loaded = false;
    const auto first = LoadAndCapture(bytes, loaded);
    if (!loaded) return;
    bool again = false;
    const auto second = LoadAndCapture(first, again);
    if (!again || second != first) std::abort();
}

// A battle that loads: a field with one unit on it, captured once. Inputs are also
// laid over it at a place they choose, so that mutations reach every part of the reader.
const std::vector<std::uint8_t>& Base() {
    static const std::vector<std::uint8_t> base = [] {
        PlayerData player;
        BattleState battle(player);
        BattleUnit& unit = battle.units[kSideEnemy][0];
        unit.id = 1;
        unit.name = "unit";
        unit.side = kSideEnemy;
        unit.attacks[0].number = 2;
        unit.attacks[0].area = {PatternCell{{0, 2}, {1, 1}}};
        battle.hovered = &unit;
        battle.map.RebuildOccupancy(battle.units);
        ScriptState script;
        script.message[0] = "page";
        MouseState mouse;
        std::string trigger;
        std::uint8_t cursor = 1;
        SnapshotRun run{&script, &mouse, &trigger, &cursor, kit::RandomState()};
        return CaptureBattle(battle, run);
    }();
    return base;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    if (const auto payload = UnwrapSuspendFile(bytes)) CheckBattle(*payload);
    CheckBattle(bytes);
    if (size >= 2) {
        std::vector<std::uint8_t> laid = Base();
        const size_t at = (size_t{data[0]} | size_t{data[1]} << 8) * 7 % laid.size();
        for (size_t i = 2; i < size && at + i - 2 < laid.size(); ++i) laid[at + i - 2] = data[i];
        CheckBattle(laid);
        // The same base cut where the input says.
        laid = Base();
        laid.resize(at);
        CheckBattle(laid);
    }
    return 0;
}
