/*
 * Queues a second opening of the game screen and taps in the same frame, then checks that the tap
 * took effect on the new screen: its play button is gone and its puzzle takes touches.
 */
#include "engine/time/Dispatcher.h"
#include "games/GameViewController.h"
#include "games/pintu/UIPintuBlock.h"
#include "support/GameTest.h"
#include "uikit/AppSceneBase.h"

namespace pintu {
namespace {

using EarlyTap = GameTest;

TEST_F(EarlyTap, ReachesAScreenThatAHostReplyOpenedInTheSameFrameOnlyOnceItHasStarted) {
    StartBare();
    const auto openGame = [] { AppSceneBase::main()->SetRootViewController(GameViewController::main()); };
    openGame();
    game->Wait(1);
    // Measured on the first opening, since the tap comes before the second has a button to look
    // up.
    const Vector2 play = Driver::CenterOf(Driver::Get("btnPlay"));

    Dispatcher::main().Post(*AppSceneBase::main(), openGame);
    game->Tap(play);
    EXPECT_FALSE(Driver::Find("btnPlay"));
    EXPECT_TRUE(Driver::Find<UIPintuBlock>()->enableTouch);
}

}  // namespace
}  // namespace pintu
