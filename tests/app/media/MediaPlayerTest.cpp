#include "app/media/MediaPlayer.h"
#include "support/GameTest.h"

namespace pintu {
namespace {

using MediaPlayerTest = GameTest;

TEST_F(MediaPlayerTest, CallsGoToThePlayerGivenAndNowhereWithoutOne) {
    StartBare();
    game->host().TakeCalls();
    MediaPlayer& player = MediaPlayer::main();
    const auto play = [&player] {
        player.Open("https://a.test/speech.mp3");
        player.Play();
        player.Pause();
        player.Close();
    };
    play();
    EXPECT_EQ(game->host().TakeCalls().size(), 4u);

    player.Init(std::nullopt);
    play();
    EXPECT_TRUE(game->host().TakeCalls().empty());

    player.Init(HostClass("com.talvex.common.MediaPlayer"));
    play();
    const std::vector<HostCall> calls = game->host().TakeCalls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].className, "com.talvex.common.MediaPlayer");
    EXPECT_EQ(calls[0].Arg<std::string>(0), "https://a.test/speech.mp3");
}

}  // namespace
}  // namespace pintu
