/*
 * Holds the registered scene manager in one global pointer and forwards requests to it;
 * unregistering any other pointer changes nothing.
 */
#include "rules/core/scene_changer.h"

namespace {
SCENECHANGER* g_changer = nullptr;
}  // namespace

void RegisterSceneChanger(SCENECHANGER* changer) {
    if (!g_changer) g_changer = changer;
}

void UnregisterSceneChanger(SCENECHANGER* changer) {
    if (g_changer == changer) g_changer = nullptr;
}

void RequestScene(SceneId id) {
    if (g_changer) g_changer->ChangeScene(id);
}
