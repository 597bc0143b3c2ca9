#include "AppTest.h"
#include "battle/BattlePresenter.h"
#include "battle/GameManager.h"
#include "camera/fog/PostEffectX.h"
#include "camera/fog/PostMist3.h"
#include "camera/scenes/MapPointsTool.h"

namespace vuror {
namespace {

using BattleScreenTest = AppTest;

// The fog of war and the grey screen, which the meadow does not start, answer the battle and the head-up display
// through the client's presenter.
TEST_F(BattleScreenTest, TheFogAndTheGreyScreenAnswerTheHeadUpDisplayAndGameOverEndsTheGrey) {
    StartToLogin();
    Tap("LoginView/Enter");
    Tap("TopView/Fight");
    Tap("StageView/List/Grid/Stage1/Fight");
    ASSERT_TRUE(harness.RunUntil(GameManager::isPlaying, 10));
    const Handle<Camera> battleCamera = PostEffectX::BattleCamera();
    ASSERT_TRUE(battleCamera);
    // The scene's map points have made the night slots anew.
    EXPECT_EQ(MapPointsTool::vecDic.size(), 8u);

    BattlePresenter& presenter = BattlePresenter::Instance();
    EXPECT_EQ(presenter.IsMaskedByFog(0, 0), std::nullopt);
    PostMist3::SetMistPerspect(battleCamera);
    harness.RunFrames(1);
    // No sources before the first refresh: everything lies in fog.
    EXPECT_EQ(presenter.IsMaskedByFog(0, 0), true);

    EXPECT_EQ(presenter.HeadUpScreenScale(), 1);
    PostEffectX::DoGray();
    harness.RunFrames(1);
    EXPECT_EQ(presenter.HeadUpScreenScale(), 2);
    GameManager::SetGameState(GameState::Game_Over);
    // The colour comes back over one second.
    harness.RunFrames(24);
    EXPECT_TRUE(PostEffectX::gr->enabled());
    EXPECT_TRUE(harness.RunUntil([] { return !PostEffectX::gr->enabled(); }, 0.4f));
    EXPECT_EQ(presenter.HeadUpScreenScale(), 1);
    EXPECT_FALSE(battleCamera->targetTexture);
}

}  // namespace
}  // namespace vuror
