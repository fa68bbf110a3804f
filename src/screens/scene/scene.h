// The scene framework: exactly one top-level scene at a time, owned by the scene manager,
// changed between frames on request.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "rules/core/scene_changer.h"
#include "rules/core/scene_id.h"

class ScriptBattleView;

// Everything that is updated and drawn once per frame.
class TASK {
public:
    virtual ~TASK() = default;
    virtual void Initialize() {}
    virtual void Finalize() {}
    virtual void Update() = 0;
    virtual void Draw() = 0;
};

// Base of the four top-level scenes: runs the scenario engine in front of the scene's own
// update and draws the script's background and message window around its drawing.
class BASESCENE : public TASK {
public:
    explicit BASESCENE(SceneId id);
    ~BASESCENE() override;

    void Initialize() override = 0;
    void Update() final;
    void Draw() final;

    // After the frame's drawing, when the scene stands whole between two frames.
    virtual void EndFrame() {}
    // The program ends while this scene runs (not called when the scene is left).
    virtual void Suspend() {}

    SceneId Id() const { return id_; }
    // A number unique to this instance, so a fresh scene of the same id can be told apart.
    std::uint64_t Serial() const { return serial_; }

protected:
    virtual void UpdateScene() = 0;
    virtual void DrawScene() = 0;
    virtual void DrawLast() {}

    // Only the battle scene sets it, to its battle state (which the script engine sees
    // through this narrow view).
    ScriptBattleView* context_ = nullptr;

private:
    SceneId id_;
    std::uint64_t serial_;
};

// Constructs the scene of an id: the scene table, which the entry point hands to the
// manager (the framework does not know the scenes built on it).
using SceneFactory = std::unique_ptr<BASESCENE> (*)(SceneId id);

class SCENEMGR final : public SCENECHANGER, public TASK {
public:
    SCENEMGR(SceneId first, SceneFactory make_scene);
    ~SCENEMGR() override;

    void Initialize() override;
    void Finalize() override;
    void Update() override;
    void Draw() override;
    void ChangeScene(SceneId id) override;
    // The program ends: the current scene keeps what it must.
    void Suspend();

    BASESCENE* Current() { return scene_.get(); }
    SceneId Pending() const { return pending_; }

private:
    SceneFactory make_scene_;
    std::unique_ptr<BASESCENE> scene_;
    SceneId pending_ = SceneId::None;
};
