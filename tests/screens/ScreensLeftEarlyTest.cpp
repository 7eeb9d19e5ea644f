#include <atomic>
#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/time/Clock.h"
#include "screens/netimage/UINetImageCellItem.h"
#include "services/LoopbackServices.h"
#include "services/Routes.h"
#include "support/GameTest.h"

namespace pintu {
namespace {

using namespace std::chrono_literals;

/// A child on a slow network who leaves each screen before its answer has come. The answers that are held here come
/// only after seconds, so what stays under way once a screen is left is what that screen left behind.
class ScreensLeftEarlyTest : public GameTest {
protected:
    ScreensLeftEarlyTest() {
        options.settings.Set("services", services.url());
        // A channel without a review to wait for, so that every fetching button is there.
        options.settings.Set("channel", "taptap");
    }
    ~ScreensLeftEarlyTest() override { isHolding = false; }

    /// Until `isHolding` is set, the path fails at once, so that nothing of it is cached; then it answers only after
    /// 20 s, or once `isHolding` is cleared.
    void Hold(const std::string& path) {
        services.Route(path, [this](const ServiceRequest&) {
            for (const auto end = std::chrono::steady_clock::now() + 20s;
                 isHolding && std::chrono::steady_clock::now() < end;)
                std::this_thread::sleep_for(5ms);
            return ServiceReply::Error(404);
        });
    }
    /// Frames of game time, without waiting for the network as `Wait` does; until `done` or the time is up.
    void StepFor(
        double seconds, const std::function<bool()>& done = [] { return false; }) {
        for (auto frames = std::lround(seconds / Clock::kFrameSeconds); frames > 0 && !done(); --frames) {
            game->engine().Step();
            std::this_thread::sleep_for(1ms);
        }
    }
    static size_t UnderWay() { return HttpClient::main().transfersUnderWay(); }

    LoopbackServices services;
    std::atomic<bool> isHolding = false;
};

TEST_F(ScreensLeftEarlyTest, LeavingAScreenEndsWhatItAskedForHoweverOftenItIsVisited) {
    /// From the home screen at rest: how to reach the place from which the screen opens, the buttons that open it and
    /// leave it, and the requests that may stay under way once it is left (the speech token is one for the run,
    /// whoever asks for it).
    struct Case {
        const char* what;
        std::string heldPath;
        bool startsOnCategories;
        const char* open;
        const char* leave;
        size_t mostLeft;
    };
    const std::string homeApps =
        fmt::format(R"({{"app":[{{"pic":"{}/held/icon/1.jpg","title":"One","PACKAGE":{{"android":"a.b"}},)"
                    R"("APPID":{{"taptap":"1"}},"URL":{{"android":"http://store/1"}}}}]}})",
                    services.url());
    const Case cases[] = {
        {"net-picture categories", "/pintu/common/netimage/", false, "btnNetImage", "btnBack", 0},
        {"net pictures of a category", "/index.php", true, nullptr, "btnBack", 0},
        {"more apps", "/talvex/app_center/applist_moreapp_", false, "btnMore", "btnBack", 0},
        {"the home screen's app icons", "/held/icon/", true, "btnBack", "btnNetImage", 0},
        {"the home screen's speech", "/oauth/2.0/token", true, "btnBack", "btnNetImage", 1},
    };
    constexpr size_t kVisits = 8;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        AddAllRoutes(services);
        services.Answer("/talvex/app_center/applist_home_*", homeApps);
        Hold(test.heldPath + "*");
        StartAtHome();
        if (test.startsOnCategories) game->Tap("btnNetImage");
        game->Wait(1);
        ASSERT_EQ(UnderWay(), 0u);
        isHolding = true;
        const size_t askedBefore = services.requests(test.heldPath).size();
        for (size_t visit = 0; visit < kVisits; ++visit) {
            StepFor(Input::kScreenHoldSeconds + 0.1);
            // A tap that opened a screen holds touches back for a while.
            if (test.open) {
                game->Tap(test.open);
            } else {
                game->Tap(Driver::FindAll<UINetImageCellItem>().at(0)->object());
            }
            StepFor(Input::kScreenHoldSeconds + 0.1);
            EXPECT_GT(UnderWay(), 0u) << "visit " << visit << " asked for nothing";
            // Its request reaches the server at once, behind none that an earlier visit left.
            const size_t reached = askedBefore + (test.mostLeft == 0 ? visit + 1 : 1);
            for (const auto end = std::chrono::steady_clock::now() + 5s;
                 services.requests(test.heldPath).size() < reached && std::chrono::steady_clock::now() < end;)
                StepFor(Clock::kFrameSeconds);
            EXPECT_EQ(services.requests(test.heldPath).size(), reached) << "visit " << visit;
            game->Tap(test.leave);
            StepFor(1, [&] { return UnderWay() <= test.mostLeft; });
            EXPECT_LE(UnderWay(), test.mostLeft) << "after visit " << visit;
        }
        isHolding = false;
        Stop();
    }
}

}  // namespace
}  // namespace pintu
