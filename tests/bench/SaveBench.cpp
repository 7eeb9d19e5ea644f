// The longest frame while a win is stored and while a favourite is added, as the game runs on a disk. To see them on a
// slow disk, run it with each sync made slow, as docs/performance.md says.

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/render/Renderer.h"
#include "support/Strokes.h"
#include "support/TempFolder.h"

namespace pintu::bench {
namespace {

using RealClock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// A phone of the word edition, whose frames are paced at 60 Hz, as in a window.
struct Phone {
    RunOptions Options() const {
        RunOptions options;
        options.edition = "word";
        options.size = {1080, 1920};
        options.dataFolder = folder.path();
        return options;
    }
    /// The longest of the frames that the input takes, and of those that follow it for `seconds`.
    double LongestFrameMs(const std::function<void()>& input, double seconds) {
        double longest = Timed(input);
        for (const auto end = RealClock::now() + std::chrono::duration<double>(seconds); RealClock::now() < end;) {
            const auto start = RealClock::now();
            longest = std::max(longest, Timed([this] { game.engine().Step(); }));
            std::this_thread::sleep_until(start + std::chrono::duration<double>(Clock::kFrameSeconds));
        }
        return longest;
    }
    /// Each input runs one frame; what it draws is drawn in it.
    static double Timed(const std::function<void()>& frame) {
        const auto start = RealClock::now();
        frame();
        Renderer::main().RenderScreen();
        Renderer::main().Finish();
        return Milliseconds(RealClock::now() - start).count();
    }

    TempFolder folder;
    Driver game{Options(), {.seed = 1, .firstScreen = [] {}}};
};

void WinAndFavourite(benchmark::State& state) {
    for (auto _ : state) {
        Phone phone;
        Driver& game = phone.game;
        game.Wait(0.5);
        strokes::Open(game, 0, 0);
        game.Wait(0.5);
        const int last = strokes::Board().GetCount() - 1;
        for (int stroke = strokes::Board().indexPlay(); stroke < last; ++stroke) strokes::Place(game, stroke);
        game.Wait(0.5);
        // The last stroke by hand, a frame at a time, and the frames of the popup that shows the win.
        const Vector2 grip = strokes::Grip(last).value();
        const Vector2 to =
            grip + jigsaw::OnScreen(strokes::Block(last).posNormal) - jigsaw::OnScreen(strokes::Block(last).position());
        state.counters["win ms"] = phone.LongestFrameMs(
            [&] {
                game.Down(grip);
                game.Move(glm::mix(grip, to, 0.5f));
                game.Move(to);
                game.Up();
            },
            4);
        if (!Driver::Find("btnAddLove")) state.SkipWithError("no win");
        state.counters["favourite tap ms"] = phone.LongestFrameMs([&] { game.Tap("btnAddLove"); }, 4);
        if (Driver::TextOf("btnAddLove") != "Remove favourite") state.SkipWithError("the tap did not add it");
        game.Wait(0.1);
    }
}
BENCHMARK(WinAndFavourite)->Name("Storage/LongestFrames")->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pintu::bench
