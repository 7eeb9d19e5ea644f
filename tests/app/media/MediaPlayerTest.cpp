/*
 * Plays the same four calls through MediaPlayer against the default host class, no class and
 * another class, and compares what the host recorded.
 */
#include "app/media/MediaPlayer.h"
#include "support/GameTest.h"

namespace pintu {
namespace {

using MediaPlayerTest = GameTest;

/// Each call as the host sees it: class, method and arguments.
std::vector<std::string> Seen(const std::vector<HostCall>& calls) {
    std::vector<std::string> seen;
    for (const HostCall& call : calls) {
        std::string line = call.className + "." + call.method + "(";
        for (const HostValue& arg : call.args) {
            // Only text arguments are written, one after the other; arguments of other types leave
            // no trace in the line.
            if (const auto* text = std::get_if<std::string>(&arg)) line += *text;
        }
        seen.push_back(line + ")");
    }
    return seen;
}

TEST_F(MediaPlayerTest, EachCallReachesTheHostsPlayerByItsMethodAndNothingDoesWithoutOne) {
    StartBare();
    // Takes away the calls made while the game started, so the next take holds only the player's
    // own.
    game->host().TakeCalls();
    MediaPlayer& player = MediaPlayer::main();
    const auto play = [&player] {
        player.Open("https://a.test/speech.mp3");
        player.Play();
        player.Pause();
        player.Close();
    };
    const auto calls = [](const std::string& player) {
        return std::vector<std::string>{player + ".Open(https://a.test/speech.mp3)", player + ".Play()",
                                        player + ".Pause()", player + ".Close()"};
    };
    play();
    EXPECT_EQ(Seen(game->host().TakeCalls()), calls("com.talvex.common.MediaPlayer"));

    // Without a class the calls must do nothing, and must not fall back on the default one.
    player.Init(std::nullopt);
    play();
    EXPECT_THAT(game->host().TakeCalls(), testing::IsEmpty());

    // A player of another class, which knows the same methods.
    for (const char* method : {"Open", "Play", "Pause", "Close"})
        game->host().Script("com.talvex.other.Player", method, [](const HostCall&) { return HostValue{}; });
    // The same player object is redirected; its four methods now go to the class scripted above.
    player.Init(HostClass("com.talvex.other.Player"));
    play();
    EXPECT_EQ(Seen(game->host().TakeCalls()), calls("com.talvex.other.Player"));
}

}  // namespace
}  // namespace pintu
