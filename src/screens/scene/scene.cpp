/*
 * Runs one top-level scene at a time and swaps it between frames. BASESCENE::Update gives each
 * frame to the script engine first and calls the scene's own UpdateScene only when ScriptStep
 * returns false. BASESCENE::Draw layers the script background, the scene, the script layer and the
 * popup, then the scene's DrawLast. SCENEMGR registers itself as the scene changer and builds
 * scenes through the factory it is given. ChangeScene only records a pending id, and the next
 * SCENEMGR::Update carries out the swap before that frame's update runs.
 */
#include "screens/scene/scene.h"

#include "kit/kit.h"
#include "rules/scenario/global_state.h"
#include "rules/scenario/script_engine.h"
#include "screens/common/sound_manager.h"
#include "screens/story/script_layer.h"

BASESCENE::BASESCENE(SceneId id) : id_(id) {
    // The counter is shared by every scene and pre-incremented, so the first scene gets serial 1
    // and each later one a higher number.
    static std::uint64_t next_serial = 0;
    serial_ = ++next_serial;
    PrepareScriptDisplay();
}

BASESCENE::~BASESCENE() {
    // Leaving the title stops its music; other scenes leave the music playing.
    if (id_ == SceneId::Title) Sounds().UnloadAll(kMusic);
}

void BASESCENE::Update() {
    if (!ScriptStep(id_, context_)) UpdateScene();
}

void BASESCENE::Draw() {
    ScriptState& script = Global().script;
    if (script.background != 0)
        kit::DrawPicture(script.background_x, script.background_y, script.background);
    DrawScene();
    DrawScriptLayer(id_, context_);
    DrawPopup();
    if (script.ActiveScript()) {
        script.window_active = true;
    } else {
        script.window_active = false;
        script.popup_shown = false;
        script.darkness = 0;
        script.line_index = 0;
    }
    DrawLast();
}

SCENEMGR::SCENEMGR(SceneId first, SceneFactory make_scene) : make_scene_(make_scene) {
    RegisterSceneChanger(this);
    scene_ = make_scene_(first);
}

SCENEMGR::~SCENEMGR() {
    // The scene is destroyed while the manager is still registered as the scene changer.
    scene_.reset();
    UnregisterSceneChanger(this);
}

void SCENEMGR::Initialize() {
    if (scene_) scene_->Initialize();
}

void SCENEMGR::Finalize() {
    if (scene_) scene_->Finalize();
}

void SCENEMGR::Update() {
    MouseState& mouse = Global().mouse;
    // Input is sampled under the outgoing scene's id, before any pending change is applied.
    const int id = scene_ ? static_cast<int>(scene_->Id()) : static_cast<int>(SceneId::None);
    SamplePosition(mouse, id);
    SampleButtons(mouse);
    SampleWheel(mouse);
    if (pending_ != SceneId::None) {
        if (scene_) scene_->Finalize();
        // The old scene is destroyed before the new one is built, so its destructor releases its
        // pictures before the new scene loads its own.
        scene_.reset();
        scene_ = make_scene_(pending_);
        pending_ = SceneId::None;
        StartScene(mouse,
                   scene_ ? static_cast<int>(scene_->Id()) : static_cast<int>(SceneId::None));
        if (scene_) scene_->Initialize();
    }
    if (scene_) scene_->Update();
}

void SCENEMGR::Draw() {
    if (scene_) scene_->Draw();
    Sounds().FadeStep();
    if (scene_) scene_->EndFrame();
}

void SCENEMGR::Suspend() {
    if (scene_) scene_->Suspend();
}

void SCENEMGR::ChangeScene(SceneId id) {
    // A request for None is ignored, and a later request in the same frame overwrites an earlier
    // one, so only the last one is carried out.
    if (id != SceneId::None) pending_ = id;
}
