// The game as a family meets it: the real `pintu`, started as a process and played with the mouse.

#include <benchmark/benchmark.h>

#include "bench/Desktop.h"
#include "bench/Goals.h"
#include "engine/storage/Preferences.h"
#include "games/pintu/UIPintuOption.h"
#include "support/Jigsaw.h"
#include "support/TempFolder.h"
#include "uikit/collection/UICellItemBase.h"

namespace pintu::bench {
namespace {

constexpr int kStarts = 7;
constexpr double kStillSeconds = 3;

const std::string kSizeOption = fmt::format("{}x{}", Desktop::kSize.x, Desktop::kSize.y);

/// The data folder of one installation.
struct Profile {
    /// The same game in this process, where objects can be asked for their places.
    Driver Rehearse() const {
        RunOptions options;
        options.edition = edition;
        options.size = Desktop::kSize;
        options.dataFolder = folder.path();
        return Driver(options);
    }
    WatchedProgram Start(const Desktop& desktop) const {
        return {desktop, "pintu", {"--edition", edition, "--size", kSizeOption, "--data", folder.path()}};
    }

    std::string edition;
    TempFolder folder;
};

void Agree(Driver& game) {
    game.Wait(1);
    game.Tap("btnYes");
    game.Wait(1);
}

/// The starts take turns, so that a busy moment of the machine falls on all of them.
void FirstScreen(benchmark::State& state, const std::string& edition) {
    const Desktop desktop;
    const Profile used{edition};
    {
        Driver game = used.Rehearse();
        Agree(game);
    }
    Samples samples;
    const auto measure = [&](const std::string& name, WatchedProgram program) {
        samples[name + " ms"].push_back(program.WaitForRest() * 1000);
        samples[name + " MB"].push_back(program.peakMegabytes());
    };
    for (auto _ : state) {
        measure("bare", {desktop, "pintu-bare-window", {kSizeOption}});
        measure("consent", Profile{edition}.Start(desktop));
        measure("home", used.Start(desktop));
    }
    for (const auto& [name, values] : samples) state.counters[name] = Median(values);
}

/// The points to tap from home to a game, the largest one for pictures. Leaves the profile ready to start at home.
std::vector<Vector2> FindWayToGame(const Profile& profile) {
    Driver game = profile.Rehearse();
    Preferences::main().SetInt(UIPintuOption::STR_KEY_PINTU_OPTION_BLOCK_N, UIPintuOption::kMostPieces);
    Agree(game);
    std::vector<Vector2> way;
    const auto tap = [&](const Object& object) {
        game.Tap(way.emplace_back(Driver::CenterOf(object)));
        game.Wait(1);
    };
    tap(Driver::Get("btnPlay"));
    while (!Driver::Find("GamePintu")) {
        const auto cells = Driver::FindAll<UICellItemBase>();
        const auto first = std::ranges::find(cells, 0, &UICellItemBase::index);
        if (first == cells.end() || way.size() > 3) throw std::runtime_error("the lists lead to no game");
        tap((*first)->object());
    }
    if (Driver::Find<UIPintuOption>()) {
        tap(Driver::Get("btnPlay"));
        if (jigsaw::Board().listItem().size() != 144) throw std::runtime_error("the jigsaw is not 12 x 12");
    }
    return way;
}

/// Pieces lie at random in the strip at the left, so the mouse tries all of its height.
void DragPieces(const Desktop& desktop, WatchedProgram& game) {
    for (int y = 150; y < Desktop::kSize.y; y += 50) {
        desktop.Mouse(
            fmt::format("mousemove 150 {0} mousedown 1 sleep 0.03 mousemove 500 {0} sleep 0.03 mouseup 1", y));
    }
    game.WaitForRest();
}

/// Goes from home through the lists into a game, and leaves each screen alone for a while. The music is on.
void Play(benchmark::State& state, const std::string& edition) {
    const Desktop desktop;
    const Profile profile{edition};
    const std::vector<Vector2> way = FindWayToGame(profile);
    for (auto _ : state) {
        WatchedProgram game = profile.Start(desktop);
        const auto leaveAlone = [&] {
            game.WaitForRest();
            game.CountFramesFor(1);  // Lets the sound of the tap end.
            const double before = game.processorSeconds();
            state.counters["still frames"] += game.CountFramesFor(kStillSeconds);
            const double share = (game.processorSeconds() - before) / kStillSeconds;
            state.counters["still %"] = std::max<double>(state.counters["still %"], share * 100);
        };
        leaveAlone();
        for (const Vector2 point : way) {
            desktop.Mouse(fmt::format("mousemove {:.0f} {:.0f} click 1", point.x, point.y));
            leaveAlone();
        }
        if (edition == "picture") DragPieces(desktop, game);
        state.counters["peak MB"] = game.peakMegabytes();
    }
}

const bool areRegistered = [] {
    for (const std::string edition : {"picture", "word"}) {
        const auto add = [&](const std::string& name, auto function, int iterations) {
            const auto run = [=](benchmark::State& state) {
                try {
                    function(state, edition);
                } catch (const std::exception& error) {
                    state.SkipWithError(error.what());
                }
            };
            benchmark::RegisterBenchmark((name + edition).c_str(), run)
                ->Iterations(iterations)
                ->Repetitions(1)
                ->Unit(benchmark::kSecond);
        };
        add("Window/FirstScreen/", FirstScreen, kStarts);
        add("Window/Play/", Play, 1);
    }
    return true;
}();

}  // namespace
}  // namespace pintu::bench
