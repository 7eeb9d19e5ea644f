/*
 * Lets a seeded monkey roam the game in several outings, which differ in edition, services,
 * channel and the kids setting. It runs in batches until every sight of the outing has been met or
 * the events run out. Then a level has to be won in whatever state it left behind, and another
 * after a restart, which shows that neither the running game nor its stored data was spoiled.
 */
#include "engine/core/Log.h"
#include "services/LoopbackServices.h"
#include "support/GameTest.h"
#include "support/Monkey.h"

namespace pintu {
namespace {

struct Outing {
    std::string edition;
    // "off" sets no URL, "misbehaving" also spoils answers by chance, and any other word gives
    // sound services.
    std::string services;
    std::string channel;
    bool isForKids;
    /// What the monkey has to come by: component classes, and what it counts as reached.
    std::vector<std::string> sights;
};

// GoogleTest finds this function by its name and describes the parameter with it.
void PrintTo(const Outing& outing, std::ostream* out) {
    *out << outing.edition << "-services-" << outing.services;
}

// GameTest already brings testing::Test, so only the parameter interface is added.
class MonkeyTest : public GameTest, public testing::WithParamInterface<Outing> {};

TEST_P(MonkeyTest, GetsEverywhereAndLeavesAGameThatCanBeWon) {
    const Outing& outing = GetParam();
    LoopbackServices services;
    if (outing.services != "off") options.settings.Set("services", services.url());
    if (outing.services == "misbehaving") services.MisbehaveAtRandom(1);
    options.edition = outing.edition;
    options.settings.channel = outing.channel;
    options.settings.kids = outing.isForKids;
    const LogCapture quiet;
    Start();

    // Replies come in real time, so no two runs take quite the same way: it goes on until it has been everywhere.
    constexpr int kBatch = 250, kFewestEvents = 1000, kMostEvents = 20'000;
    Monkey monkey(*game, 1);
    std::vector<std::string> missed = outing.sights;
    // That makes at least 4 batches and at most 80; between the two, it stops as soon as nothing
    // is missed.
    for (int events = 0; events < kFewestEvents || (!missed.empty() && events < kMostEvents); events += kBatch) {
        monkey.Run(kBatch);
        std::erase_if(missed, [&](auto& s) { return monkey.seen().contains(s) || monkey.reached().contains(s); });
    }
    EXPECT_THAT(missed, testing::IsEmpty());
    Player(*game).WinALevel();
    Start();
    Player(*game).WinALevel();
}

const Outing kOutings[] = {
    {"picture", "off", "xiaomi", true, {"win", "photo", "UIShapeBar", "UIViewAlert", "UISettingControllerBase"}},
    {"picture", "on", "taptap", true, {"win", "UIPrivacy", "net picture", "UIParentGate", "gate"}},
    {"picture", "misbehaving", "gp", false, {"win", "UIShare", "UINetImageList"}},
    {"word", "off", "xiaomi", false, {"win", "UIGameFail", "UIGameWinWord", "UIWordDetail"}},
    {"word", "on", "taptap", true, {"win", "UIGameFail", "UILearnProgress", "UIParentGate", "gate"}},
    {"word", "misbehaving", "gp", true, {"win", "UIGameFail", "UILanguage"}},
};
INSTANTIATE_TEST_SUITE_P(Editions, MonkeyTest, testing::ValuesIn(kOutings));

}  // namespace
}  // namespace pintu
