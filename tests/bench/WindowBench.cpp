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

/// A laptop's screen, on which a drag is measured.
constexpr PixelSize kDragSize{1280, 800};
constexpr int kMovesPerSecond = 60;
constexpr int kDragMoves = 120;
constexpr int kDrags = 3;
/// A game that shows no frame for that long is at rest.
constexpr double kCalmSeconds = 0.5;

/// An earlier build of the game, measured beside this one when named; its figures are counters of their own.
std::optional<std::string> EarlierProgram() {
    const char* named = std::getenv("PINTU_BENCH_EARLIER");
    return named && *named ? std::optional<std::string>(named) : std::nullopt;
}

std::string SizeOption(PixelSize size) {
    return fmt::format("{}x{}", size.x, size.y);
}

/// The data folder of one installation.
struct Profile {
    /// The same game in this process, where objects can be asked for their places.
    Driver Rehearse() const {
        RunOptions options;
        options.edition = edition;
        options.size = size;
        options.dataFolder = folder.path();
        return Driver(options);
    }
    WatchedProgram Start(const Desktop& desktop, const std::string& program = "pintu") const {
        const WatchedProgram::Words words = Words(program);
        return {desktop, words.first, words.second};
    }
    WatchedProgram::Words Words(const std::string& program = "pintu") const {
        return {program, {"--edition", edition, "--size", SizeOption(size), "--data", folder.path()}};
    }

    std::string edition;
    TempFolder folder;
    PixelSize size = Desktop::kSize;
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
    const std::optional<std::string> earlier = EarlierProgram();
    for (auto _ : state) {
        measure("bare", {desktop, "pintu-bare-window", {SizeOption(Desktop::kSize)}});
        measure("consent", Profile{edition}.Start(desktop));
        measure("home", used.Start(desktop));
        if (earlier) measure("earlier home", used.Start(desktop, *earlier));
    }
    for (const auto& [name, values] : samples) state.counters[name] = Median(values);
}

/// Home at 1280 x 800 as a family that has agreed meets it each day, beside the bare window: from launching the program
/// to its first picture with detail, and the memory that it holds 3 s after that picture. Each round is the median of
/// three starts of each program, taking turns; the worst round counts, since a child meets every one.
void HomeAtLaptopSize(benchmark::State& state, const std::string& edition) {
    constexpr int kStartsPerRound = 3;
    constexpr double kMemoryAfter = 3;
    const Desktop desktop(kDragSize, true);
    const Profile used{edition, {}, kDragSize};
    {
        Driver game = used.Rehearse();
        Agree(game);
    }
    std::vector<std::pair<std::string, WatchedProgram::Words>> programs{
        {"bare", {"pintu-bare-window", {SizeOption(kDragSize)}}}, {"home", used.Words()}};
    if (const auto earlier = EarlierProgram()) programs.push_back({"earlier home", used.Words(*earlier)});
    Samples all;
    for (auto _ : state) {
        Samples round;
        for (int start = 0; start < kStartsPerRound; ++start) {
            for (const auto& [name, words] : programs) {
                WatchedProgram program(desktop, words.first, words.second);
                const double shown = program.WaitForDetail(desktop);
                program.WaitUntil(shown + kMemoryAfter);
                round[name + " ms"].push_back(shown * 1000);
                round[name + " MB"].push_back(program.residentMegabytes());
            }
        }
        for (const auto& [name, values] : round) all[name].push_back(Median(values));
        const double bare = Median(round["bare ms"]);
        for (const auto& [name, words] : programs) {
            if (name == "bare") continue;
            const std::string worst = "worst round " + name + " / bare";
            state.counters[worst] = std::max<double>(state.counters[worst], Median(round[name + " ms"]) / bare);
        }
    }
    for (const auto& [name, values] : all) state.counters[name] = Median(values);
}

/// The points to tap from home to a game, of that many pieces a side for pictures. Leaves the profile ready to start at
/// home.
std::vector<Vector2> FindWayToGame(const Profile& profile, int side = UIPintuOption::kMostPieces) {
    Driver game = profile.Rehearse();
    Preferences::main().SetInt(UIPintuOption::STR_KEY_PINTU_OPTION_BLOCK_N, side);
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
        if (std::ssize(jigsaw::Board().listItem()) != side * side) {
            throw std::runtime_error(fmt::format("the jigsaw is not {0} x {0}", side));
        }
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

/// Taps the way into the game, and waits until it rests.
void Enter(const Desktop& desktop, WatchedProgram& game, const std::vector<Vector2>& way) {
    game.WaitForRest();
    for (const Vector2 point : way) {
        desktop.Mouse(fmt::format("mousemove {:.0f} {:.0f} click 1", point.x, point.y));
        game.WaitForRest();
    }
}

/// Drags whatever lies at that point to and fro, a move every sixtieth of a second. Answers the share of a core that
/// the drag cost while the mouse moved, and how many frames were shown then and until the game rested.
std::pair<double, int> Drag(const Desktop& desktop, WatchedProgram& game, Vector2 from, int moves) {
    std::string actions = fmt::format("mousemove {:.0f} {:.0f} mousedown 1", from.x, from.y);
    for (int move = 1; move <= moves; ++move) {
        // Out and back, so that the piece ends where it began and the next drag finds it there.
        const int step = std::min(move, moves - move);
        actions += fmt::format(" sleep {:.4f} mousemove {:.0f} {:.0f}", 1.0 / kMovesPerSecond, from.x + step * 4,
                               from.y + step * 2);
    }
    actions += " mouseup 1";
    game.CountFramesFor(0);
    const double before = game.processorSeconds();
    const auto start = std::chrono::steady_clock::now();
    desktop.Mouse(actions);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double share = (game.processorSeconds() - before) / seconds;
    int frames = game.CountFramesFor(0);
    for (int more = 1; more > 0; frames += more) more = game.CountFramesFor(kCalmSeconds);
    return {share, frames};
}

/// Finds a point from which a drag moves something: down the strip of loose pieces at the left, then over the rest.
Vector2 FindGrip(const Desktop& desktop, WatchedProgram& game, PixelSize size) {
    for (int x = 150; x < size.x; x += 200) {
        for (int y = 100; y < size.y; y += 50) {
            const Vector2 point(x, y);
            if (Drag(desktop, game, point, 6).second >= 4) return point;
        }
    }
    throw std::runtime_error("nothing follows the mouse");
}

/// A piece dragged at 60 moves a second at 1280 x 800, from the press to the last frame shown.
void DragAPiece(benchmark::State& state, const std::string& edition, int side) {
    const Desktop desktop(kDragSize);
    const Profile profile{edition, {}, kDragSize};
    const std::vector<Vector2> way = FindWayToGame(profile, side);
    std::vector<std::string> programs{"pintu"};
    if (const auto earlier = EarlierProgram()) programs.push_back(*earlier);
    for (auto _ : state) {
        for (const std::string& program : programs) {
            WatchedProgram game = profile.Start(desktop, program);
            Enter(desktop, game, way);
            const Vector2 grip = FindGrip(desktop, game, kDragSize);
            std::vector<double> shares;
            for (int drag = 0; drag < kDrags; ++drag) {
                const auto [share, frames] = Drag(desktop, game, grip, kDragMoves);
                if (frames < kDragMoves / 2) throw std::runtime_error(program + ": the piece did not follow the mouse");
                shares.push_back(share * 100);
            }
            state.counters[program == "pintu" ? "drag %" : "earlier drag %"] = Median(shares);
        }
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
        if (edition == "picture") add("Window/HomeAt1280x800/", HomeAtLaptopSize, 3);
        add("Window/Play/", Play, 1);
        if (edition == "word") {
            add(
                "Window/Drag/",
                [](benchmark::State& state, const std::string& name) {
                    DragAPiece(state, name, UIPintuOption::kMostPieces);
                },
                1);
            continue;
        }
        for (const int side : {3, UIPintuOption::kMostPieces}) {
            add(
                fmt::format("Window/Drag/{0}x{0}/", side),
                [side](benchmark::State& state, const std::string& name) { DragAPiece(state, name, side); }, 1);
        }
    }
    return true;
}();

}  // namespace
}  // namespace pintu::bench
