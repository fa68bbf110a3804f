/*
 * Applies a won battle to the player's data and the world map, then takes the player out of the
 * victory screen. ApplyVictory adds the reward and the encyclopedia marks for every stage. Only
 * story and extra stages clear their world place and run the result script, and only story stages
 * advance the progress and offer the next place. LeaveVictoryScreen starts the after script or
 * asks for the world scene, then files dropped attacks into free warehouse slots.
 */
#include "rules/battle/end_of_battle.h"

#include <algorithm>

#include "data/player/player_data.h"
#include "data/tables/database.h"
#include "data/tables/place_marker.h"
#include "rules/battle/battle_state.h"
#include "rules/core/scene_changer.h"
#include "rules/scenario/global_state.h"
#include "rules/scenario/script_phases.h"

namespace {

// The stage record of a story or extra stage number as the battle loaded it.
const StageDef* StageRecord(int stage, const PlayerData& player) {
    // Story records are keyed by stage, difficulty and variant, so the variant must still be the
    // one the battle loaded; ApplyVictory calls this before it resets the variant to 0.
    switch (StageKindOf(stage)) {
        case StageKind::Story:
            return Db().FindStoryStage(StageKey(stage, player.difficulty, player.stage_variant));
        case StageKind::Extra: return Db().ExtraStage(stage);
        default: return nullptr;
    }
}

// Each list ends at its first -1, and ids without a database record are skipped.
void RecordSeen(const BattleState& battle, PlayerData& player) {
    for (int job : battle.recorded_jobs) {
        if (job == -1) break;
        if (const JobDef* def = Db().Job(job)) player.seen_jobs[static_cast<size_t>(job)] = def;
    }
    for (int attack : battle.recorded_attacks) {
        if (attack == -1) break;
        if (const AttackDef* def = Db().Attack(attack))
            player.seen_attacks[static_cast<size_t>(attack)] = def;
    }
}

}  // namespace

void ApplyVictory(BattleState& battle) {
    PlayerData& player = battle.player;
    const int stage = battle.stage_number;
    player.money += battle.reward;
    RecordSeen(battle, player);

    const StageKind kind = StageKindOf(stage);
    if (kind != StageKind::Story && kind != StageKind::Extra) return;
    if (const StageDef* def = StageRecord(stage, player))
        if (WorldPlace* place = Db().Place(def->place)) ClearStage(*place);
    RunResultScript(stage);
    if (kind != StageKind::Story) return;

    // Both become the next stage number, e.g. winning stage 4 sets both to 5.
    player.current_stage = player.story_progress = stage + 1;
    player.stage_variant = 0;
    // Looked up, not added: a stage that no file filled has no record (or an empty title),
    // and the story has no further chapter there.
    const StageDef* next = Db().FindStoryStage(StageKey(stage + 1, player.difficulty, 0));
    if (next && !next->title.empty())
        if (WorldPlace* place = Db().Place(next->place)) OfferStage(*place, stage + 1);
}

void LeaveVictoryScreen(BattleState& battle) {
    PlayerData& player = battle.player;
    const int stage = battle.stage_number;
    const StageKind kind = StageKindOf(stage);
    if (kind == StageKind::Story || kind == StageKind::Extra) {
        ActivateAfterScript(stage);
    } else {
        RequestScene(SceneId::World);
    }
    // A free stage with a loaded definition takes one drop per enemy type, any other battle only
    // the first drop; with 3 enemy types and 2 drops, both drops are tried.
    const size_t drop_slots = kind == StageKind::Free && battle.free_stage
                                  ? battle.free_stage->enemy_types.size()
                                  : 1;
    for (size_t i = 0; i < drop_slots && i < battle.drops.size(); ++i) {
        const AttackDef* drop = battle.drops[i];
        if (!drop) continue;
        // Each drop takes the first empty slot, and the owned count rises once per drop stored.
        auto slot = std::find(player.owned_attacks.begin(), player.owned_attacks.end(), nullptr);
        if (slot == player.owned_attacks.end()) continue;  // a full warehouse loses it
        *slot = drop;
        ++player.owned_attack_count;
    }
    Global().sound->PlaySound("select", kChannelSecond, false);
    Global().sound->UnloadMusicExceptCurrent();
}
