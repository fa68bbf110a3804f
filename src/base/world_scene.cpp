/*
 * The world scene's Initialize, update and draw steps are all empty.
 */
#include "base/world_scene.h"

void WORLD::Initialize() {}
void WORLD::UpdateScene() {}
void WORLD::DrawScene() {}
