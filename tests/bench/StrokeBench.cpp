/*
 * Times the rasterizing of a character's strokes and the opening of a level, and measures the
 * memory that strokes take. Each benchmark builds its phone before the timed loop, and the phone's
 * constructor has then already opened and drawn the level. The strokes are reached through the
 * shared board, not through the phone's own members, so a phone must be alive meanwhile.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "engine/render/Renderer.h"
#include "games/GameLevelParse.h"
#include "games/GameManager.h"
#include "games/word/ParseWordPointInfo.h"
#include "support/Strokes.h"
#include "support/TempFolder.h"

namespace pintu::bench {
namespace {

/// A phone that shows the last character of the edition.
struct Phone {
    Phone() {
        game.Wait(0.5);
        strokes::Open(game, 4, 19);
        Draw();
    }
    RunOptions Options() const {
        RunOptions options;
        options.edition = "word";
        options.size = {1080, 1920};
        options.dataFolder = folder.path();
        return options;
    }
    void Draw() {
        game.engine().Step();
        Renderer::main().RenderScreen();
        Renderer::main().Finish();
    }
    void Reopen() {
        GameManager::main().GotoPlayAgain();
        Draw();
    }
    // Hands out the level's own record, not a copy: what Memory writes here is what the next
    // Reopen builds from. The cast is unchecked, so a word level must be open.
    static WordPointInfo& Strokes() { return *static_cast<WordItemInfo&>(*strokes::Board().infoGuankaItem).pointInfo; }

    // Stays declared before the game, whose initializer calls Options() and so needs the folder's
    // path.
    TempFolder folder;
    Driver game{Options(), {.seed = 1, .firstScreen = [] {}}};
};

void Rasterize(benchmark::State& state) {
    const Phone phone;
    std::vector<std::string> texts;
    // The SVG texts are made before the loop, so that only rasterizing is timed.
    for (int stroke = 0; stroke < strokes::Board().GetCount(); ++stroke) {
        texts.push_back(ParseWordPointInfo::GetWordSVG(Phone::Strokes(), stroke));
    }
    for (auto _ : state) {
        for (const std::string& svg : texts) benchmark::DoNotOptimize(RasterizeSvg(svg, "stroke"));
    }
}
BENCHMARK(Rasterize)->Name("Strokes/RasterizeOnce")->UseRealTime()->Unit(benchmark::kMillisecond);

/// From a level's unread record to its first frame on the screen.
void OpenLevel(benchmark::State& state) {
    Phone phone;
    for (auto _ : state) {
        LevelManager::main().ParseGuanka();
        phone.Reopen();
    }
}
BENCHMARK(OpenLevel)->Name("Strokes/OpenLevel")->UseRealTime()->Unit(benchmark::kMillisecond);

double HeapMegabytes() {
    const auto heap = mallinfo2();
    // Blocks that malloc maps on their own are counted in hblkhd and not in uordblks, so large
    // buffers would be missed without the sum.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// What 33 strokes add to an empty board. A software renderer keeps its textures on the heap too.
void Memory(benchmark::State& state) {
    Phone phone;
    // Moves the real strokes out and leaves an empty record, so that the baseline below is the
    // same board without strokes.
    const WordPointInfo real = std::exchange(Phone::Strokes(), {});
    phone.Reopen();
    const double heapBefore = HeapMegabytes();
    const size_t texturesBefore = Texture::bytesInUse();
    for (size_t i = 0; i < 33; ++i) {
        // Repeats the character's strokes until there are 33: with 10 real ones, index 32 takes
        // stroke 2. Strokes and medians grow together, to keep their indices paired.
        Phone::Strokes().listStroke.push_back(real.listStroke[i % real.listStroke.size()]);
        Phone::Strokes().listMedian.push_back(real.listMedian[i % real.listMedian.size()]);
    }
    for (auto _ : state) phone.Reopen();
    if (strokes::Board().GetCount() != 33) state.SkipWithError("the character was not built");
    state.counters["heapMB"] = HeapMegabytes() - heapBefore;
    state.counters["texturesMB"] = static_cast<double>(Texture::bytesInUse() - texturesBefore) / (1 << 20);
}
BENCHMARK(Memory)->Name("Strokes/Memory33")->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pintu::bench
