#include "app/FileUtil.h"
#include "bench/Ratio.h"
#include "engine/render/Renderer.h"
#include "games/GameManager.h"
#include "games/pintu/PintuSetup.h"
#include "support/Jigsaw.h"
#include "support/TempFolder.h"

namespace pintu::bench {
namespace {

constexpr const char* kDecode = "Jigsaw/DecodePicture";
constexpr const char* kOpenSmall = "Jigsaw/Open3x3";

RunOptions PhoneOptions(const TempFolder& folder) {
    RunOptions options;
    options.size = {1080, 1920};
    options.dataFolder = folder.path();
    return options;
}

/// A phone on which a picture jigsaw has just been scattered.
struct Phone {
    explicit Phone(int perSide) {
        game.Wait(0.5);
        PintuSetup::main().rowGame = PintuSetup::main().colGame = perSide;
        jigsaw::Open(game);
        game.Tap("btnPlay");
        game.Wait(1);
        Draw();
    }
    static void Draw() {
        Renderer::main().RenderScreen();
        Renderer::main().Finish();
    }

    TempFolder folder;
    Driver game{PhoneOptions(folder), {.seed = 1, .firstScreen = [] {}}};
};

void DragFrame(benchmark::State& state) {
    Phone phone(12);
    phone.game.Down(jigsaw::OnScreen(jigsaw::TopLoosePiece()->position()));
    float angle = 0;
    for (auto _ : state) {
        // Round the picture and through both strips, as fast as a finger goes.
        angle += 0.05f;
        phone.game.Move({540 + 500 * std::cos(angle), 960 + 700 * std::sin(angle)});
        Phone::Draw();
    }
    if (!jigsaw::TopLoosePiece()->isTouchDown()) state.SkipWithError("the piece was not held");
    CompareWith(state, kFloorQuad);
}
BENCHMARK(DragFrame)->Name("Jigsaw/DragFrame12x12")->UseRealTime()->Unit(benchmark::kMillisecond);

void Decode(benchmark::State& state) {
    const Phone phone(3);
    const Bytes file = FileUtil::ReadDataAsset(jigsaw::Board().infoGuankaItem->pic).value();
    for (auto _ : state) benchmark::DoNotOptimize(DecodePicture(file, "level"));
}
BENCHMARK(Decode)->Name(kDecode)->UseRealTime()->Unit(benchmark::kMillisecond);

/// From asking for a level to its first frame on the screen.
void OpenLevel(benchmark::State& state, int perSide, const char* yardstick) {
    Phone phone(perSide);
    for (auto _ : state) {
        GameManager::main().GotoPlayAgain();
        phone.game.engine().Step();
        Phone::Draw();
    }
    CompareWith(state, yardstick);
}
BENCHMARK_CAPTURE(OpenLevel, , 3, kDecode)->Name(kOpenSmall)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenLevel, , 12, kOpenSmall)->Name("Jigsaw/Open12x12")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenLevel, , 12, kDecode)
    ->Name("Jigsaw/Open12x12Again")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pintu::bench
