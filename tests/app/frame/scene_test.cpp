// The scene framework's change rules, observed on the real scene manager.
#include <gtest/gtest.h>

#include "app/scene_factory.h"
#include "common/temp_dir.h"
#include "data/player/player_data.h"
#include "rules/scenario/global_state.h"
#include "screens/common/sound_manager.h"
#include "screens/scene/scene.h"
#include "support/headless_game.h"

// Members are built in declaration order, so the temporary directory and the headless game exist
// before the manager is made with the title as its first scene and MakeScene as its factory; SetUp
// then initializes the manager.
class SceneRules : public ::testing::Test {
protected:
    void SetUp() override { manager_.Initialize(); }
    // Update comes before Draw, as in one pass of the frame loop; changes are applied in Update,
    // so a request made during Draw waits a whole frame.
    void Frame() {
        manager_.Update();
        manager_.Draw();
    }
    // Current() is dereferenced without a check, so these tests rely on the manager always holding
    // a scene after Initialize.
    SceneId CurrentId() { return manager_.Current()->Id(); }

    TempDir dir_;
    HeadlessGame game_;
    SCENEMGR manager_{SceneId::Title, MakeScene};
};

TEST_F(SceneRules, RequestTakesEffectAtTheNextUpdate) {
    // The request is only held as pending here; the title stays current until the manager's next
    // Update.
    RequestScene(SceneId::World);
    EXPECT_EQ(CurrentId(), SceneId::Title);
    Frame();
    EXPECT_EQ(CurrentId(), SceneId::World);
}

TEST_F(SceneRules, LastRequestOfAFrameWins) {
    // Requests overwrite each other, so only the last one made before Update is acted on.
    RequestScene(SceneId::World);
    RequestScene(SceneId::Battle);
    Frame();
    EXPECT_EQ(CurrentId(), SceneId::Battle);
}

TEST_F(SceneRules, NoneIsIgnored) {
    RequestScene(SceneId::World);
    // None does not clear the pending World request.
    RequestScene(SceneId::None);
    Frame();
    EXPECT_EQ(CurrentId(), SceneId::World);
}

TEST_F(SceneRules, RequestForTheCurrentSceneMakesAFreshOne) {
    // Serial tells scene objects apart, so a changed serial with the same id shows a new title was
    // built.
    const auto first = manager_.Current()->Serial();
    RequestScene(SceneId::Title);
    Frame();
    EXPECT_EQ(CurrentId(), SceneId::Title);
    EXPECT_NE(manager_.Current()->Serial(), first);
}

TEST_F(SceneRules, RequestDuringDrawWaitsForTheNextFrame) {
    manager_.Update();
    RequestScene(SceneId::Scenario);  // as a scene's drawing would
    manager_.Draw();
    EXPECT_EQ(CurrentId(), SceneId::Title);
    Frame();
    EXPECT_EQ(CurrentId(), SceneId::Scenario);
}

// Leaving the title drops the music's handle to 0, but a change from the world to the story scene
// keeps it loaded and playing.
TEST_F(SceneRules, LeavingTheTitleUnloadsMusicOtherScenesKeepIt) {
    WriteFile("tune.wav", "RIFF....WAVE");
    SoundManager& sound = Sounds();
    sound.RegisterSound("tune.wav", "tune", kMusic, 255, false);
    sound.LoadAndPlaySound("tune", kChannelMusic, true);
    // A non-zero handle means the sound was loaded.
    ASSERT_NE(sound.Find("tune")->handle, 0);
    RequestScene(SceneId::World);
    Frame();
    EXPECT_EQ(sound.Find("tune")->handle, 0);

    sound.LoadAndPlaySound("tune", kChannelMusic, true);
    // The world stops the music itself unless it leaves for a free or extra stage.
    Player().current_stage = 1000;
    RequestScene(SceneId::Scenario);
    Frame();
    EXPECT_NE(sound.Find("tune")->handle, 0);
    EXPECT_TRUE(sound.IsPlaying("tune"));
}
