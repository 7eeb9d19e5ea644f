/*
 * Times fetching a pack from a loopback server and unpacking it, once with curl and unzip as the
 * yardstick and once with the game's own classes. In the latter, the end of the download starts
 * the unpacking, and the end of that, or a failed download, sets the result that the frame loop
 * waits for. The loop also tracks the longest frame and the peak memory, which become counters.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "app/media/FileDownloadQuorl.h"
#include "app/media/ZipLib.h"
#include "engine/Engine.h"
#include "engine/scene/Object.h"
#include "services/Routes.h"
#include "services/ZipMaker.h"
#include "support/TempFolder.h"

namespace pintu::bench {
namespace {

using RealClock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// Serves 200 MB in 400 files that, like pictures, hardly compress, and answers the zip's address.
std::string ServePack(LoopbackServices& services) {
    // Static, so the costly zip is made on the first call and shared by both cases and their
    // repetitions. The generator has its default seed, so the content is the same in every run.
    static const ServiceReply kPack = [] {
        std::mt19937 noise;
        std::vector<ZipEntry> entries;
        for (int i = 0; i < 400; ++i) {
            // 400 files of 512 KiB make 200 MiB, twenty to a folder: file 45 is
            // "CloudRes/2/45.png".
            entries.push_back({fmt::format("CloudRes/{}/{}.png", i / 20, i), Bytes(512 << 10, 0)});
            std::ranges::generate(entries.back().content, std::ref(noise));
        }
        return ServiceReply(MakeZip(entries), "application/zip");
    }();
    services.Answer("/pack/CloudRes.zip", kPack);
    return services.url() + "/pack/CloudRes.zip";
}

double ResidentMegabytes() {
    double size = 0;
    double resident = 0;
    // The second field of statm is the resident set in pages: 25,600 pages of 4096 bytes are 100
    // MB.
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void CurlAndUnzip(benchmark::State& state) {
    LoopbackServices services;
    const TempFolder folder;
    const std::string command = fmt::format("cd '{}' && curl -sf --noproxy '*' -o pack.zip {} && unzip -q pack.zip",
                                            folder.path().string(), ServePack(services));
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("curl or unzip failed");
    }
}
BENCHMARK(CurlAndUnzip)->Name("Pack/CurlAndUnzip")->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Frames are paced at 60 Hz, as in a window.
void DownloadAndUnpack(benchmark::State& state) {
    LoopbackServices services;
    const std::string url = ServePack(services);
    const TempFolder folder;
    const files::Path zip = folder.path() / "pack.zip";
    Engine engine({});

    std::optional<bool> isSuccess;
    auto& download = Object::Create("Download").AddComponent<FileDownloadQuorl>();
    download.onFail = {download, [&](FileDownloadQuorl&, const std::string&) { isSuccess = false; }};
    download.onFinish = {download, [&](FileDownloadQuorl&) { ZipLib::main().UnZipFile(zip, folder.path()); }};
    ZipLib::main().onFinish = {download, [&](bool result) { isSuccess = result; }};

    ::malloc_trim(0);  // Or the memory that making the pack has freed would hide any growth.
    const double memoryBefore = ResidentMegabytes();
    double mostMemory = 0;
    Milliseconds longestFrame{};
    for (auto _ : state) {
        download.Download(url, zip);
        while (!isSuccess.has_value()) {
            const auto start = RealClock::now();
            engine.Step();
            // Taken before the memory reading and the sleep, so neither counts towards the frame.
            longestFrame = std::max<Milliseconds>(longestFrame, RealClock::now() - start);
            mostMemory = std::max(mostMemory, ResidentMegabytes());
            std::this_thread::sleep_until(start + std::chrono::duration<double>(Clock::kFrameSeconds));
        }
        if (!*isSuccess) state.SkipWithError("the pack did not arrive");
    }
    state.counters["extra_MB"] = mostMemory - memoryBefore;
    state.counters["longest_frame_ms"] = longestFrame.count();
}
// One iteration only: `isSuccess` is never emptied again, so a second would not wait for its
// download.
BENCHMARK(DownloadAndUnpack)
    ->Name("Pack/DownloadAndUnpack")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pintu::bench
