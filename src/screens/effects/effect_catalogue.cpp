/*
 * Ties each effect name to a set-up routine and a per-frame player, and loads or releases all
 * effect sprite sheets together. RegisterEffects fills both battle maps from one list, so every
 * listed name gets its pair, and the picture functions share one walk over the sheets.
 */
#include "screens/effects/effect_catalogue.h"

#include "screens/common/assets.h"
#include "screens/effects/effect_players.h"
#include "screens/effects/effect_setups.h"

using namespace effects;

namespace {

// One row of the list: the name is the key in both maps.
struct Entry {
    const char* name;
    EffectRoutine setup;
    EffectRoutine player;
};

void NoSetup(BattleState&) {}

// Binds the step count into the routine, e.g. Flight(12) makes SetupFlight split the deltas into
// twelve steps.
EffectRoutine Flight(int n) {
    return [n](BattleState& b) { SetupFlight(b, n); };
}

// Visits the four variant sets first, then the five single sheets.
template <typename F>
void ForEachEffectSheet(F f) {
    GameAssets& a = Assets();
    for (SpriteSheet& s : a.sword_effects) f(s);
    for (SpriteSheet& s : a.cross_effects) f(s);
    for (SpriteSheet& s : a.spear_effects) f(s);
    for (SpriteSheet& s : a.alchemy_effects) f(s);
    for (SpriteSheet* s :
         {&a.blow_effect, &a.bite_effect, &a.ice_effect, &a.bomb_effect, &a.light_effect})
        f(*s);
}

}  // namespace

void RegisterEffects(BattleState& battle) {
    const Entry catalogue[] = {
        {"Shoot", Flight(12), PlayShot},
        {"Rapid", Flight(6), PlayRapid},
        {"Laser", Flight(6), PlayLaser},
        {"Explode", Flight(12), PlayExplode},
        {"Bomb", SetupThrow, PlayBomb},
        {"Blast", NoSetup, PlayBlast},
        {"Crash", NoSetup, PlayBlow},
        {"Slash", NoSetup, PlaySlash},
        {"Sword", NoSetup, PlaySword},
        {"Cross", NoSetup, PlayCross},
        {"Thrust", NoSetup, PlayThrust},
        {"Bite", NoSetup, PlayBite},
        {"Light", NoSetup, PlayLight},
        {"Freeze", NoSetup, PlayIce},
        {"Alchemy", NoSetup, PlayAlchemy},
        {"Lay", SetupBeamOnArea, PlayBeam},
        {"Cannon", SetupBeamOnRangeLine, PlayWideBeam},
    };
    // Assigning by name overwrites any earlier entry of the same name.
    for (const Entry& e : catalogue) {
        battle.effect_setups[e.name] = e.setup;
        battle.effect_players[e.name] = e.player;
    }
}

// Loaded sheets are skipped, so a second call does not load them again.
void LoadEffectPictures() {
    ForEachEffectSheet([](SpriteSheet& s) {
        if (!s.Loaded()) s.Load();
    });
}

void ReleaseEffectPictures() {
    ForEachEffectSheet([](SpriteSheet& s) { s.Release(); });
}
