/*
 * Maps each scene id to a newly made scene object; GameLoop hands this function to the scene
 * manager.
 */
#include "app/scene_factory.h"

#include "screens/scene/scene.h"
#include "screens/scenes/battle_scene.h"
#include "screens/scenes/scenario_scene.h"
#include "screens/scenes/title.h"
#include "screens/scenes/world_scene.h"

std::unique_ptr<BASESCENE> MakeScene(SceneId id) {
    switch (id) {
        case SceneId::Title: return std::make_unique<TITLE>();
        case SceneId::World: return std::make_unique<WORLD>();
        case SceneId::Scenario: return std::make_unique<SCENARIO>();
        case SceneId::Battle: return std::make_unique<BATTLE>();
        // None makes no scene. So does any value outside the enum, since it reaches the null
        // return.
        case SceneId::None: break;
    }
    return nullptr;
}
