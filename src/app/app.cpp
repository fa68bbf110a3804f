#include "app/app.h"

#include "app/scene_factory.h"
#include "app/startup.h"
#include "kit/kit.h"
#include "kit/sjis.h"
#include "rules/scenario/global_state.h"
#include "screens/common/settings.h"
#include "screens/scene/run_state.h"
#include "screens/scenes/resume_offer.h"

int InitWindow() {
    // The window opens as the player left it at the end of the last run.
    ReadComfortSettings();
    kit::SetFullscreen(Global().comfort.fullscreen);
    if (kit::Init(SJ("ヴァルネスタ")) < 0) return -1;
    return 0;
}

int FrameTick() {
    kit::Present();
    if (!kit::ProcessMessages()) return 0;
    // F11 may have changed the window; the settings file keeps what the player chose.
    Global().comfort.fullscreen = kit::Fullscreen();
    if (kit::KeyHeld(kit::Key::Escape)) {
        // Escape always takes a screenshot and then ends through the normal exit.
        kit::SaveScreenPng(kScreenshotPath);
        return 0;
    }
    if (Global().app_request == kRequestQuit) return 0;
    kit::ClearScreen();
    return 1;
}

int GameLoop::Start() { return Start(SceneId::Title, {}); }

int GameLoop::Start(SceneId first, const std::function<void()>& before_first_scene) {
    ConnectRunState();
    if (InitWindow() < 0) return -1;
    if (StartupLoad() < 0) {
        kit::Shutdown();
        return -1;
    }
    // A battle the last run left unfinished is offered on the title.
    if (first == SceneId::Title) OfferSuspendedBattle();
    if (before_first_scene) before_first_scene();
    manager_ = std::make_unique<SCENEMGR>(first, MakeScene);
    manager_->Initialize();
    // The loader's frame is presented before the first update.
    return FrameTick();
}

int GameLoop::Frame() {
    manager_->Update();
    manager_->Draw();
    return FrameTick();
}

void GameLoop::Finish() {
    // A battle in progress is kept whole for the next start.
    if (manager_) manager_->Suspend();
    WriteSettings();
    kit::Shutdown();
    manager_.reset();
}

int RunGame() { return RunGame(SceneId::Title, {}); }

int RunGame(SceneId first, const std::function<void()>& before_first_scene) {
    GameLoop loop;
    int running = loop.Start(first, before_first_scene);
    if (running < 0) return -1;
    while (running == 1) running = loop.Frame();
    loop.Finish();
    return 0;
}
