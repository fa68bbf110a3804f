/*
 * Runs one scene at a time. SCENEMGR owns the current BASESCENE and samples the mouse at the start
 * of each update. A requested scene replaces the current one only at the next update, before that
 * update runs. BASESCENE lets an active script step take the place of the scene's own update, and
 * it draws the script background, script layer and popup around the scene's own drawing.
 * RequestScene reaches the first registered manager through a file-level pointer.
 */
#include "frame/scene.h"

#include "frame/global_state.h"
#include "kit/kit.h"
#include "scenario/script_engine.h"

namespace {
SCENECHANGER* g_changer = nullptr;
}  // namespace

BASESCENE::BASESCENE(SceneId id) : id_(id) {
    static std::uint64_t next_serial = 0;
    // Serials start at 1 and rise with each scene built, so a replacement scene with the same id
    // still gets a new serial.
    serial_ = ++next_serial;
    PrepareScriptDisplay();
}

BASESCENE::~BASESCENE() {
    // Leaving the title stops its music; other scenes leave the music playing.
    if (id_ == SceneId::Title) Global().sound.UnloadAll(kMusic);
}

void BASESCENE::Update() {
    // The scene's own update runs only on frames where ScriptStep returns false.
    if (!ScriptStep(id_, context_)) UpdateScene();
}

void BASESCENE::Draw() {
    ScriptState& script = Global().script;
    if (script.background != 0)
        kit::DrawPicture(script.background_x, script.background_y, script.background);
    DrawScene();
    DrawScriptLayer(id_, context_);
    DrawPopup();
    // With no script active, the window, popup, darkness and line position are cleared, so the
    // next script starts blank.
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

SCENEMGR::SCENEMGR(SceneId first) {
    // Only the first manager registers itself, and a later one is never reached by RequestScene
    // while the first lives.
    if (!g_changer) g_changer = this;
    scene_ = MakeScene(first);
}

SCENEMGR::~SCENEMGR() {
    scene_.reset();
    if (g_changer == this) g_changer = nullptr;
}

void SCENEMGR::Initialize() {
    if (scene_) scene_->Initialize();
}

void SCENEMGR::Finalize() {
    if (scene_) scene_->Finalize();
}

void SCENEMGR::Update() {
    MouseState& mouse = Global().mouse;
    const int id = scene_ ? static_cast<int>(scene_->Id()) : static_cast<int>(SceneId::None);
    SamplePosition(mouse, id);
    SampleButtons(mouse);
    SampleWheel(mouse);
    // The old scene is finalized and destroyed before the new one is made, so the two never
    // coexist.
    if (pending_ != SceneId::None) {
        if (scene_) scene_->Finalize();
        scene_.reset();
        scene_ = MakeScene(pending_);
        pending_ = SceneId::None;
        if (scene_) scene_->Initialize();
    }
    if (scene_) scene_->Update();
}

void SCENEMGR::Draw() {
    if (scene_) scene_->Draw();
    Global().sound.FadeStep();
}

void SCENEMGR::ChangeScene(SceneId id) {
    if (id != SceneId::None) pending_ = id;
}

void RequestScene(SceneId id) {
    if (g_changer) g_changer->ChangeScene(id);
}
