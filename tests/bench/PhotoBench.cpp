// The photo path: a photo picked from the album, decoded and cut into a board, in the driven game as a process of its
// own, so that its peak resident set is the photo's alone.

#include <benchmark/benchmark.h>
#include <png.h>

#include "bench/Desktop.h"
#include "engine/render/Bitmap.h"
#include "support/PictureFiles.h"
#include "support/TempFolder.h"

namespace pintu::bench {
namespace {

constexpr double kPatience = 120;

/// Sky, hills and a sun, smooth enough to compress as a photo does.
pictures::Rgba Landscape(int x, int y, int width, int height) {
    const float across = static_cast<float>(x) / width, down = static_cast<float>(y) / height;
    const float dx = across - 0.7f, dy = down - 0.25f;
    if (dx * dx + dy * dy < 0.01f) return {250, 210, 60, 255};
    const bool isHill = down > 0.6f + 0.1f * std::sin(across * 12);
    const auto shade = [](float value) { return static_cast<uint8_t>(std::clamp(value, 0.f, 1.f) * 255); };
    return isHill ? pictures::Rgba{shade(0.2f + 0.2f * down), shade(0.5f + 0.3f * across), 40, 255}
                  : pictures::Rgba{shade(0.4f + 0.3f * down), shade(0.6f + 0.2f * down), 240, 255};
}

/// Large flat patches, some of them clear: a drawing that compresses to almost nothing.
pictures::Rgba Patches(int x, int y) {
    const int patch = (x / 1000) + (y / 1000) * 11;
    return patch % 5 == 0
               ? pictures::Rgba{0, 0, 0, 0}
               : pictures::Rgba{static_cast<uint8_t>(patch * 37), static_cast<uint8_t>(patch * 91), 200, 255};
}

/// A JPEG after 4000 segments of 65533 bytes, each as much as one holds, with the camera's Exif last of them.
Bytes WithMetadata(Bytes jpeg) {
    using namespace std::string_literals;
    const Bytes exif = pictures::WithJpegSegments(std::move(jpeg), 0xE1, "Exif\0\0"s + pictures::ExifOrientation(1));
    const Bytes xmp = "http://ns.adobe.com/xap/1.0/\0"s;
    return pictures::WithJpegSegments(exif, 0xE1, xmp + Bytes(65533 - xmp.size(), ' '), 4000);
}

struct Photo {
    std::string name;
    files::Path file;
};

std::vector<Photo> Album(const TempFolder& folder) {
    // A phone's twelve megapixels.
    Bitmap ordinary(4032, 3024, PixelFormat::RGB24);
    for (int y = 0; y < ordinary.height; ++y) {
        for (int x = 0; x < ordinary.width; ++x) {
            const auto [r, g, b, a] = Landscape(x, y, ordinary.width, ordinary.height);
            ordinary.SetPixel(x, ordinary.height - 1 - y, {r / 255.f, g / 255.f, b / 255.f, 1});
        }
    }
    const auto wide = [](int x, int y) { return Landscape(x, y, 12000, 9000); };
    using Scans = pictures::JpegKind::Scans;
    // As phones save them: 50 and 108 MP, and 200 MP in their high-resolution mode, with colour at half resolution
    // unless said otherwise.
    const auto phone = [&folder](const std::string& file, int width, int height, pictures::JpegKind kind) {
        const auto paint = [width, height](int x, int y) { return Landscape(x, y, width, height); };
        return folder.Write(file, pictures::WriteJpeg(width, height, pictures::JpegColours::Rgb, paint, kind));
    };
    // A keyword, and a comment of 250 kB.
    Bytes text(250'008, 'x');
    text.replace(0, 8, "Comment\0", 8);
    return {
        {"ordinary JPEG", folder.Write("ordinary.jpg", EncodeJpeg(ordinary))},
        {"12000 x 9000 PNG", folder.Write("wide.png", pictures::WritePng(12000, 9000, {PNG_COLOR_TYPE_RGB}, wide))},
        {"8000 x 8000 JPEG",
         folder.Write("square.jpg", pictures::WriteJpeg(8000, 8000, pictures::JpegColours::Rgb, wide))},
        {"10954 x 10954 RGBA PNG",
         folder.Write("square.png", pictures::WritePng(10954, 10954, {PNG_COLOR_TYPE_RGBA}, Patches))},
        {"200 MP JPEG", phone("200.jpg", 16320, 12240, {.isSubsampled = true, .quality = 90})},
        {"50 MP progressive JPEG", phone("50p.jpg", 8160, 6120, {Scans::Progressive, true, 90})},
        {"50 MP progressive 4:4:4 JPEG", phone("50p444.jpg", 8160, 6120, {Scans::Progressive, false, 90})},
        {"108 MP progressive JPEG", phone("108p.jpg", 12000, 9000, {Scans::Progressive, true, 90})},
        {"108 MP progressive 4:4:4 JPEG", phone("108p444.jpg", 12000, 9000, {Scans::Progressive, false, 90})},
        // A file of some 320 MB, which a decode that held the file whole would pay for.
        {"108 MP noisy PNG",
         folder.Write("noise.png", pictures::WritePng(12000, 9000, {PNG_COLOR_TYPE_RGB}, pictures::Noise))},
        // The ordinary photo behind some 260 MB of metadata that a decoder might keep: 4000 full segments of it, the
        // Exif that says how the camera was held last, and 250 MB of text chunks.
        {"JPEG with 262 MB of APP1 segments", folder.Write("segments.jpg", WithMetadata(EncodeJpeg(ordinary)))},
        {"PNG with 250 MB of text chunks",
         folder.Write("text.png", pictures::WithPngChunks(EncodePng(ordinary), "tEXt", text, 1000))},
    };
}

struct Outcome {
    double peakMegabytes = 0;
    bool isPlayed = false;
};

/// The driven game of the earlier build that `PINTU_BENCH_EARLIER` names: `pintu-drive` beside its `pintu`, or for a
/// name alone, that name and "-drive" beside this build's.
std::optional<files::Path> EarlierDriver() {
    const char* named = std::getenv("PINTU_BENCH_EARLIER");
    if (!named || !*named) return std::nullopt;
    const files::Path program(named);
    if (!program.has_parent_path()) return BuildFolder() / "bin" / (program.string() + "-drive");
    return program.parent_path() / "pintu-drive";
}

/// From the first start to a scattered board of the photo, or to the word that it cannot be opened.
Outcome PeakOfPlaying(const files::Path& photo, const files::Path& driver) {
    const TempFolder data;
    Child game({driver.string(), "--size", "1280x800", "--data", data.path()}, {"SDL_AUDIODRIVER=dummy"});
    const std::string answers = Drive(game,
                                      {"wait 3", "tap btnYes", "wait 1", "tap btnPhoto", "wait 1",
                                       "pick " + photo.string(), "wait 1", "tree", "tap btnPlay", "wait 2", "tree"},
                                      kPatience);
    const bool isRefused = Contains(answers, "This picture cannot be opened");
    // A level's own picture is dealt under its name; a photo has none.
    const std::string_view board = std::string_view(answers).substr(answers.rfind("\"objects\""));
    const bool isPlayed = !isRefused && Contains(board, "\"GamePintu\"") && !Contains(board, "\"btnTitle\"");
    if (!isRefused && Contains(answers, "\"ok\":false")) {
        throw std::runtime_error("a step failed: " + answers.substr(0, 500));
    }
    return {game.peakMegabytes(), isPlayed};
}

void PickAndPlay(benchmark::State& state) {
    const TempFolder folder;
    const std::vector<Photo> album = Album(folder);
    const std::optional<files::Path> earlier = EarlierDriver();
    for (auto _ : state) {
        for (const auto& [name, file] : album) {
            const Outcome outcome = PeakOfPlaying(file, BuildFolder() / "bin" / "pintu-drive");
            state.counters[name + " MB"] = outcome.peakMegabytes;
            state.counters[name + " played"] = outcome.isPlayed;
            if (earlier) {
                const Outcome before = PeakOfPlaying(file, *earlier);
                state.counters["earlier " + name + " MB"] = before.peakMegabytes;
                state.counters["earlier " + name + " played"] = before.isPlayed;
            }
        }
    }
}

const bool isRegistered = [] {
    const auto run = [](benchmark::State& state) {
        try {
            PickAndPlay(state);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    };
    benchmark::RegisterBenchmark("Photo/PickAndPlay", run)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);
    return true;
}();

}  // namespace
}  // namespace pintu::bench
