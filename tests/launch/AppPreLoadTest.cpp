#include <chrono>
#include <thread>

#include "services/LoopbackServices.h"
#include "support/GameTest.h"

namespace pintu {
namespace {

using RealClock = std::chrono::steady_clock;

/// Channel gp, whose start asks the store and the pack server, against a network that takes requests and never
/// answers them.
class AppPreLoadTest : public GameTest {
protected:
    AppPreLoadTest() {
        options.settings.Set("services", services.url());
        options.settings.channel = "gp";
    }

    struct Seen {
        /// Real seconds from the launch.
        double firstSplash = -1;
        double home = -1;
        /// Frames after the first tenth of a second that showed no screen at all.
        int emptyFrames = 0;
    };

    /// Launches the app and plays frames at their real pace, with nothing else to wait for, until the home screen.
    Seen LaunchAndWatch() {
        Stop();
        game = std::make_unique<Driver>(options, launch);
        Seen seen;
        const auto start = RealClock::now();
        for (int frame = 0; seen.home < 0; ++frame) {
            const double elapsed = std::chrono::duration<double>(RealClock::now() - start).count();
            if (elapsed > 15) break;
            game->engine().Step();
            if (Driver::Find("UIGameSplash") && seen.firstSplash < 0) seen.firstSplash = elapsed;
            if (Driver::Find("UIHomePintu")) seen.home = elapsed;
            const bool isEmpty = !Driver::Find("UIGameSplash") && !Driver::Find("UIHomePintu");
            if (frame > 6 && isEmpty) ++seen.emptyFrames;
            std::this_thread::sleep_until(start + frame * std::chrono::microseconds(16'667));
        }
        return seen;
    }

    LoopbackServices services;
};

TEST_F(AppPreLoadTest, ANetworkThatNeverAnswersHoldsTheStartOnceAndBehindTheSplash) {
    // The connection is taken and the request read; no answer, not even its first line, ever comes.
    services.Misbehave("/store/apps/details", Misbehaviour::Silent);
    services.Misbehave("/pack/version.json", Misbehaviour::Silent);
    // The first run waits for the store check and the pack check, the next one only for the pack check.
    for (const char* run : {"first run", "later run"}) {
        SCOPED_TRACE(run);
        const Seen seen = LaunchAndWatch();
        EXPECT_GE(seen.firstSplash, 0);
        EXPECT_LT(seen.firstSplash, 0.5);
        EXPECT_EQ(seen.emptyFrames, 0);
        EXPECT_GT(seen.home, 4);
        EXPECT_LT(seen.home, 6.5) << "the checks took their time limits in turn";
        EXPECT_EQ(game->host().CallsTo("OnPrivacyFinish").size(), 1u) << "the splash started the start-up again";
    }
    EXPECT_EQ(services.requests("/store/apps/details").size(), 2u);
    EXPECT_EQ(services.requests("/pack/version.json").size(), 2u);
}

}  // namespace
}  // namespace pintu
