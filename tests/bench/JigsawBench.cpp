#include <benchmark/benchmark.h>

#include "app/FileUtil.h"
#include "engine/render/Renderer.h"
#include "games/GameManager.h"
#include "games/pintu/PintuSetup.h"
#include "support/Jigsaw.h"
#include "support/TempFolder.h"

namespace pintu::bench {
namespace {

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
}
BENCHMARK(DragFrame)->Name("Jigsaw/DragFrame12x12")->UseRealTime()->Unit(benchmark::kMillisecond);

void Decode(benchmark::State& state) {
    const Phone phone(3);
    const Bytes file = FileUtil::ReadDataAsset(jigsaw::Board().infoGuankaItem->pic).value();
    for (auto _ : state) benchmark::DoNotOptimize(DecodePicture(file, "level"));
}
BENCHMARK(Decode)->Name("Jigsaw/DecodePicture")->UseRealTime()->Unit(benchmark::kMillisecond);

/// From asking for a level until it is ready to draw, its picture on the graphics card; or on to its first frame.
void OpenLevel(benchmark::State& state, int perSide, bool isDrawn) {
    Phone phone(perSide);
    const TexturePtr speck = Texture::CreateTarget(1, 1);
    const auto open = [&] {
        GameManager::main().GotoPlayAgain();
        phone.game.engine().Step();
        if (isDrawn) {
            Renderer::main().RenderScreen();
        } else {
            Renderer::main().Blit(Driver::Get("game_pic").GetComponent<SpriteRenderer>()->sprite.texture, speck);
        }
        Renderer::main().Finish();
    };
    open();  // The driver compiles its shaders once.
    for (auto _ : state) open();
}

const bool areOpeningsRegistered = [] {
    const auto add = [](const char* name, auto... arguments) {
        benchmark::RegisterBenchmark(name, OpenLevel, arguments...)->UseRealTime()->Unit(benchmark::kMillisecond);
    };
    add("Jigsaw/Open12x12", 12, false);
    add("Jigsaw/OpenAndDraw3x3", 3, true);
    add("Jigsaw/OpenAndDraw12x12", 12, true);
    return true;
}();

}  // namespace
}  // namespace pintu::bench
