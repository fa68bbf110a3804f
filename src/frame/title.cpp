/*
 * TITLE's initialize, update and draw hooks are empty, so the title shows only what BASESCENE
 * itself draws.
 */
#include "frame/title.h"

void TITLE::Initialize() {}
void TITLE::UpdateScene() {}
void TITLE::DrawScene() {}
