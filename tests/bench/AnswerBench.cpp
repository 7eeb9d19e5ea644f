// The largest answer that a list may be: a category list of tiny entries just under the limit of an answer, read by the
// driven game as a process of its own, so that its peak resident set is the list's alone; and the longest frame while
// the game reads it. Then the longest strings: one category whose title is 30 MB, and thirty of 900 KB, read and drawn.

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "bench/BareGame.h"
#include "bench/Desktop.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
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

/// Categories whose titles are each that many bytes of one Chinese character.
Bytes LongTitles(int count, size_t titleBytes) {
    Bytes list = R"({"items":[)";
    for (int id = 0; id < count; ++id) {
        list += fmt::format(R"({}{{"cat":")", id == 0 ? "" : ",");
        for (size_t size = 0; size < titleBytes; size += 3) list += "长";
        list += fmt::format(R"(","cid":"{}"}})", id);
    }
    return list + "]}";
}

/// From the first start to the home screen, and on to the category list when asked; answers the peak in megabytes.
/// Drawn at each step when asked, so that what the screen shows counts too.
double PeakOfDriving(const std::string& services, bool opensCategories, bool draws = false) {
    const TempFolder data;
    Child game({(BuildFolder() / "bin" / "pintu-drive").string(), "--size", "1080x1920", "--data", data.path(), "--set",
                "services=" + services},
               {"SDL_AUDIODRIVER=dummy"});
    const std::string shot = "shot " + (data.path() / "shot.png").string();
    std::vector<std::string> script = {"wait 3", "tap btnYes", "wait 3"};
    if (draws) script.push_back(shot);
    if (opensCategories) script.insert(script.end(), {"tap btnNetImage", "wait 10"});
    if (opensCategories && draws) script.push_back(shot);
    script.emplace_back("tree");
    const std::string answers = Drive(game, script, kPatience);
    if (Contains(answers, "\"ok\":false")) throw std::runtime_error("a step failed: " + answers.substr(0, 500));
    if (opensCategories && !Contains(answers, "\"UINetImageCellItem")) throw std::runtime_error("no category came");
    return game.peakMegabytes();
}

/// The frames from opening the category screen until its tiles show, at the pace of a display, and the one that draws
/// them; answers the longest.
double LongestFrameOfOpening(const std::string& services, bool draws = false) {
    const TempFolder folder;
    Driver game = BareGame(folder, services);
    game.Wait(0.5);
    NaviViewController navi;
    AppSceneBase::main()->SetRootViewController(navi);
    // Drawn once before, so that only the categories' own drawing counts.
    if (draws) benchmark::DoNotOptimize(Renderer::main().CaptureScreen());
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
    if (draws) {
        game.engine().Step();
        const auto start = Time::now();
        benchmark::DoNotOptimize(Renderer::main().CaptureScreen());
        longest = std::max(longest, std::chrono::duration<double>(Time::now() - start).count());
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

void ReadLongTitles(benchmark::State& state) {
    LoopbackServices services;
    for (auto _ : state) {
        state.counters["home MB"] = PeakOfDriving(services.url(), false, true);
        services.Answer(kCategories, LongTitles(1, 30 << 20));
        state.counters["one of 30 MB: peak MB"] = PeakOfDriving(services.url(), true, true);
        state.counters["one of 30 MB: longest frame ms"] = LongestFrameOfOpening(services.url(), true);
        services.Answer(kCategories, LongTitles(30, 900 << 10));
        state.counters["thirty of 900 KB: peak MB"] = PeakOfDriving(services.url(), true, true);
        state.counters["thirty of 900 KB: longest frame ms"] = LongestFrameOfOpening(services.url(), true);
    }
}

const bool isRegistered = [] {
    const auto guarded = [](void (*read)(benchmark::State&)) {
        return [read](benchmark::State& state) {
            try {
                read(state);
            } catch (const std::exception& error) {
                state.SkipWithError(error.what());
            }
        };
    };
    benchmark::RegisterBenchmark("Answers/LargestCategoryList", guarded(ReadLargestList))
        ->Iterations(1)
        ->Repetitions(1)
        ->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("Answers/LongTitles", guarded(ReadLongTitles))
        ->Iterations(1)
        ->Repetitions(1)
        ->Unit(benchmark::kSecond);
    return true;
}();

}  // namespace
}  // namespace pintu::bench
