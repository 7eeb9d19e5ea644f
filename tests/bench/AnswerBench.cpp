// The largest answer that a list may be: a category list of tiny entries just under the limit of an answer, read by the
// driven game as a process of its own, so that its peak resident set is the list's alone; and the longest frame while
// the game reads it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "bench/BareGame.h"
#include "bench/Desktop.h"
#include "engine/net/HttpClient.h"
#include "screens/netimage/NetImageViewController.h"
#include "services/LoopbackServices.h"
#include "support/Driver.h"
#include "support/TempFolder.h"
#include "uikit/AppSceneBase.h"
#include "uikit/NaviViewController.h"

namespace pintu::bench {
namespace {

using Time = std::chrono::steady_clock;

constexpr double kPatience = 120;
constexpr const char* kCategories = "/pintu/common/netimage/image_channel_360*";

/// As many categories as fit into the largest answer that is let through.
Bytes LargestCategoryList() {
    const size_t limit = HttpCall().largestBody;
    Bytes list = R"({"items":[)";
    list.reserve(limit);
    for (int id = 0;; ++id) {
        const std::string entry = fmt::format(R"({{"cat":"c","cid":"{}"}},)", id);
        if (list.size() + entry.size() + 2 > limit) break;
        list += entry;
    }
    list.back() = ']';
    return list + "}";
}

/// From the first start to the home screen, and on to the category list when asked; answers the peak in megabytes.
double PeakOfDriving(const std::string& services, bool opensCategories) {
    const TempFolder data;
    Child game({(BuildFolder() / "bin" / "pintu-drive").string(), "--size", "1080x1920", "--data", data.path(), "--set",
                "services=" + services},
               {"SDL_AUDIODRIVER=dummy"});
    std::vector<std::string> script = {"wait 3", "tap btnYes", "wait 3"};
    if (opensCategories) script.insert(script.end(), {"tap btnNetImage", "wait 10"});
    script.emplace_back("tree");
    const std::string answers = Drive(game, script, kPatience);
    if (Contains(answers, "\"ok\":false")) throw std::runtime_error("a step failed: " + answers.substr(0, 500));
    if (opensCategories && !Contains(answers, "\"UINetImageCellItem")) throw std::runtime_error("no category came");
    return game.peakMegabytes();
}

/// The frames from opening the category screen until its tiles show, at the pace of a display; answers the longest.
double LongestFrameOfOpening(const std::string& services) {
    const TempFolder folder;
    Driver game = BareGame(folder, services);
    game.Wait(0.5);
    NaviViewController navi;
    AppSceneBase::main()->SetRootViewController(navi);
    navi.Push(&NetImageViewController::main());
    double longest = 0;
    for (const auto end = Time::now() + std::chrono::seconds(60);;) {
        const auto start = Time::now();
        game.engine().Step();
        longest = std::max(longest, std::chrono::duration<double>(Time::now() - start).count());
        if (!NetImageViewController::main().ui->list.listItem().empty()) break;
        if (start > end) throw std::runtime_error("no category came");
        std::this_thread::sleep_until(start + std::chrono::duration<double>(Clock::kFrameSeconds));
    }
    return longest * 1000;
}

void ReadLargestList(benchmark::State& state) {
    LoopbackServices services;
    services.Answer(kCategories, LargestCategoryList());
    for (auto _ : state) {
        state.counters["home MB"] = PeakOfDriving(services.url(), false);
        state.counters["peak MB"] = PeakOfDriving(services.url(), true);
        state.counters["longest frame ms"] = LongestFrameOfOpening(services.url());
    }
}

const bool isRegistered = [] {
    const auto run = [](benchmark::State& state) {
        try {
            ReadLargestList(state);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    };
    benchmark::RegisterBenchmark("Answers/LargestCategoryList", run)
        ->Iterations(1)
        ->Repetitions(1)
        ->Unit(benchmark::kSecond);
    return true;
}();

}  // namespace
}  // namespace pintu::bench
