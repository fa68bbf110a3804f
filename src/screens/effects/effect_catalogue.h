// The attack effects: the animation shown over the field before the damage numbers of an
// attack appear. An attack's effect name picks one of seventeen kinds; each kind has a
// set-up routine, run once when the attack is launched, and a player, run once per drawn
// frame until it hands over to the damage display.
#pragma once

#include "rules/battle/battle_state.h"

// Fills the battle's two effect maps (set-up and player by effect name).
void RegisterEffects(BattleState& battle);

// The effect sheets are registered at start-up but only held while a battle scene lives.
void LoadEffectPictures();
void ReleaseEffectPictures();
