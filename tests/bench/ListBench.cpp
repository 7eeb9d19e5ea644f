#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "bench/BareGame.h"
#include "engine/render/Renderer.h"
#include "screens/netimage/NetImageViewController.h"
#include "services/LoopbackServices.h"
#include "support/Driver.h"
#include "support/NumberGrid.h"
#include "support/TempFolder.h"
#include "uikit/AppSceneBase.h"

namespace pintu::bench {
namespace {

using Time = std::chrono::steady_clock;

constexpr float kScrollStep = 40;

/// Everything of a frame but the drawing, which is the same for both lengths and would hide a difference.
void ScrollGrid(benchmark::State& state, int count) {
    const TempFolder folder;
    Driver game = BareGame(folder);
    game.Wait(0.5);
    NumberGrid grid(Driver::Get("Canvas"), {1080, 1900}, count, TilesRule(360));
    const float range = static_cast<float>(grid.source()->numRows() * grid.source()->heightCell()) - 1900;
    float way = range / 2;
    const auto frame = [&] {
        way += kScrollStep;
        grid.table.SetOffset({0, std::abs(std::fmod(way, 2 * range) - range)});
        game.engine().Step();
    };
    for (int i = 0; i < 60; ++i) frame();
    const size_t objects = Driver::Get("Canvas").GetComponentsInChildren<Component>().size();
    for (auto _ : state) frame();
    state.counters["components made"] =
        static_cast<double>(Driver::Get("Canvas").GetComponentsInChildren<Component>().size() - objects);
}
BENCHMARK_CAPTURE(ScrollGrid, , 100)->Name("Grid/Scroll100Items")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScrollGrid, , 10000)->Name("Grid/Scroll10000Items")->Unit(benchmark::kMicrosecond);

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

/// Scrolls to the end of a category that was never fetched, at the pace of a display, and answers each frame's seconds.
std::vector<double> ScrollThroughCategory(Driver& game, NaviViewController& navi, int category) {
    game.Tap(NetImageViewController::main().ui->list.source()->GetItem(category)->object());
    game.Wait(0.5);
    TableView& table = *NetImageListViewController::main().ui->tableView;
    std::vector<double> frames;
    for (float y = 0; y < table.content->rect()->height() - table.rect().height(); y += kScrollStep) {
        const auto start = Time::now();
        table.SetOffset({0, y});
        game.engine().Step();
        Renderer::main().RenderScreen();
        Renderer::main().Finish();
        frames.push_back(std::chrono::duration<double>(Time::now() - start).count());
        std::this_thread::sleep_until(start + std::chrono::duration<double>(Clock::kFrameSeconds));
    }
    navi.Pop();
    game.Wait(0.5);
    Renderer::main().RenderScreen();
    Renderer::main().Finish();
    return frames;
}

/// The time is the 95th percentile of the frames. A first category warms up what lasts for the run, such as glyphs.
void ScrollNetPictures(benchmark::State& state) {
    // Painting a picture for each request would compete with the frames, so every address gets this one.
    const Bytes art = files::Read(BuildFolder() / "content/picture/Packaged/GameData/startup.jpg").value();
    LoopbackServices services;
    services.Answer("/pictures/wall/*",
                    {EncodeJpeg(DecodePicture(art, "art").value().Resized(1024, 768)), "image/jpeg"});
    const TempFolder folder;
    Driver game = BareGame(folder, services.url());
    game.Wait(0.5);
    NaviViewController navi;
    AppSceneBase::main()->SetRootViewController(navi);
    navi.Push(&NetImageViewController::main());
    game.Wait(0.5);
    ScrollThroughCategory(game, navi, 0);

    const double heap = HeapMegabytes();
    const auto textures = static_cast<double>(Texture::bytesInUse());
    for (auto _ : state) {
        std::vector<double> frames = ScrollThroughCategory(game, navi, 1);
        std::ranges::sort(frames);
        state.SetIterationTime(frames.at(frames.size() * 95 / 100));
        state.counters["median ms"] = frames.at(frames.size() / 2) * 1000;
    }
    state.counters["heap MB kept"] = HeapMegabytes() - heap;
    state.counters["texture MB kept"] = (static_cast<double>(Texture::bytesInUse()) - textures) / 1e6;
}
BENCHMARK(ScrollNetPictures)
    ->Name("NetPictures/Scroll96P95")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pintu::bench
