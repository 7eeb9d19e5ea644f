/*
 * Times one blit of a 1024 x 1024 picture onto a 1080 x 1920 target, the yardstick for the drag
 * and net picture frames in Goals.cpp.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

namespace pintu::bench {
namespace {

constexpr PixelSize kPhone{1080, 1920};

void FullScreenQuad(benchmark::State& state) {
    const Engine engine({});
    const TexturePtr picture = Texture::Create(Bitmap(1024, 1024, PixelFormat::RGB24));
    const TexturePtr screen = Texture::CreateTarget(kPhone.x, kPhone.y, PixelFormat::RGB24);
    const auto draw = [&] {
        Renderer::main().Blit(picture, screen);
        Renderer::main().Finish();
    };
    // Drawn once untimed, so that what only a first draw costs stays out of the figure.
    draw();
    for (auto _ : state) draw();
}
BENCHMARK(FullScreenQuad)->Name("Floor/FullScreenQuad")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pintu::bench
