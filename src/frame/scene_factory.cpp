#include "base/world_scene.h"
#include "battle/battle_scene.h"
#include "frame/scene.h"
#include "frame/title.h"
#include "scenario/scenario_scene.h"

// Builds a fresh scene of the class for each SceneId. SceneId::None, and any value outside the
// switch, gives nullptr, which SCENEMGR treats as having no scene.
std::unique_ptr<BASESCENE> MakeScene(SceneId id) {
    switch (id) {
        case SceneId::Title: return std::make_unique<TITLE>();
        case SceneId::World: return std::make_unique<WORLD>();
        case SceneId::Scenario: return std::make_unique<SCENARIO>();
        case SceneId::Battle: return std::make_unique<BATTLE>();
        case SceneId::None: break;
    }
    return nullptr;
}
