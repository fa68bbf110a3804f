#include "battle/battle_scene.h"

void BATTLE::Initialize() {}
void BATTLE::UpdateScene() {}
void BATTLE::DrawScene() {}
