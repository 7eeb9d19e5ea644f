/*
 * Turns the samples of a run into a Markdown table of goals met and missed. Goals() lists the
 * limits with the keys of their samples, and Verdict::Of looks those keys up, takes medians, sets
 * them against a yardstick where there is one and compares the result with the limit. The keys are
 * plain strings that must match the registered names of cases and counters exactly. A goal whose
 * key or yardstick has no samples goes to the unmeasured list instead of the table, which is where
 * a renamed case shows up.
 */
#include "bench/Goals.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace pintu::bench {
namespace {

/// The most that a figure may be: by itself, as a multiple of its yardstick (unit "x"), or over and above that.
struct Goal {
    std::string figure;
    double limit;
    // With a yardstick, "x" makes the figure a ratio and any other unit makes it a difference.
    // Without one, the unit is only printed.
    std::string unit;
    std::string key;
    // Empty for a figure judged by itself. Otherwise the goal counts as measured only if this key
    // has samples too.
    std::string yardstick;
};

std::vector<Goal> Goals() {
    std::vector<Goal> goals;
    for (const std::string edition : {"picture", "word"}) {
        // Stems of counter keys: for the word edition, `start + "home ms"` gives
        // "Window/FirstScreen/word:home ms", the counter "home ms" of the case
        // "Window/FirstScreen/word".
        const std::string start = "Window/FirstScreen/" + edition + ":", play = "Window/Play/" + edition + ":";
        const auto add = [&](Goal goal) {
            goal.figure = fmt::format("`{}`: {}", edition, goal.figure);
            goals.push_back(std::move(goal));
        };
        for (const std::string screen : {"consent", "home"}) {
            add({"start to " + screen + " screen / bare window", 1.5, "x", start + screen + " ms", start + "bare ms"});
            // Other games' first screens hold 18 MB over the bare window on the same server.
            const double memory = screen == "home" ? 18 : 40;
            add({"memory at " + screen + " screen - bare window", memory, "MB", start + screen + " MB",
                 start + "bare MB"});
        }
        if (edition == "picture") {
            // Other games' first screens have come at 2.1 times the bare window's first picture or later in every
            // round, and held 17.8 MB over it 3 s after theirs.
            const std::string laptop = "Window/HomeAt1280x800/" + edition + ":";
            add({"home's first picture at 1280 x 800 / bare window, worst of three rounds", 2, "x",
                 laptop + "worst round home / bare"});
            add({"memory 3 s after home's first picture at 1280 x 800 - bare window", 17.8, "MB", laptop + "home MB",
                 laptop + "bare MB"});
        }
        const std::string game = edition == "picture" ? "12 x 12 play" : "play";
        // The peak comes from the play case but the bare window from the first-screen case, so a
        // run filtered to just one of them leaves this goal unmeasured.
        add({"memory from home to " + game + " - bare window", 100, "MB", play + "peak MB", start + "bare MB"});
        // The limit is inclusive, so 0 is met by exactly no frames and missed by a median of one.
        add({"frames drawn by still screens", 0, "frames", play + "still frames"});
        add({"share of a core, worst still screen, music on", 1, "%", play + "still %"});
        const auto drag = [&](const std::string& board, const std::string& key) {
            add({"share of a core, dragging a piece" + board + " at 1280 x 800, with its present", 25, "%",
                 key + edition + ":drag %"});
        };
        if (edition == "word") {
            drag("", "Window/Drag/");
        } else {
            // Every board, as the pieces' sizes differ from one to the next.
            for (int side = 2; side <= 12; ++side) {
                // Side 12 gives the key "Window/Drag/12x12/picture:drag %", while the word
                // edition, which has no sides, uses "Window/Drag/word:drag %".
                drag(fmt::format(" on {0} x {0}", side), fmt::format("Window/Drag/{0}x{0}/", side));
            }
        }
    }
    const std::string quad = "Floor/FullScreenQuad", net = "NetPictures/Scroll96P95", pack = "Pack/DownloadAndUnpack";
    const std::string longGrid = "Grid/Scroll10000Items", photo = "Photo/PickAndPlay:";
    const std::string answer = "Answers/LargestCategoryList:", titles = "Answers/LongTitles:";
    // `kind` serves both as the words of the row and as part of the key, so it must equal the
    // photo's name in the album of PhotoBench.cpp: "200 MP JPEG" looks up "Photo/PickAndPlay:200
    // MP JPEG MB".
    const auto phonePhoto = [&photo](const std::string& kind) {
        return Goal{"Memory of a " + kind + " photo - an ordinary photo", 100, "MB", photo + kind + " MB",
                    photo + "ordinary JPEG MB"};
    };
    // Entries of four values leave `yardstick` empty and are judged by themselves. The table keeps
    // this order, after the rows of the editions.
    const Goal others[] = {
        {"Layout of 1,000 views / 100 views", 15, "x", "Layout/Views/1000", "Layout/Views/100"},
        {"Scrolling 10,000 items / 100 items", 1.2, "x", longGrid, "Grid/Scroll100Items"},
        {"Made while scrolling with a full pool", 0, "components", longGrid + ":components made"},
        {"Frame of a drag at 12 x 12 / one quad", 3, "x", "Jigsaw/DragFrame12x12", quad},
        {"Opening and drawing 12 x 12 / 3 x 3", 1.5, "x", "Jigsaw/OpenAndDraw12x12", "Jigsaw/OpenAndDraw3x3"},
        {"Opening 12 x 12, ready to draw / decoding its picture", 4, "x", "Jigsaw/Open12x12", "Jigsaw/DecodePicture"},
        {"Opening and drawing a character / rasterising its strokes", 2, "x", "Strokes/OpenLevel",
         "Strokes/RasterizeOnce"},
        {"Memory of a character of 33 strokes", 80, "MB", "Strokes/Memory33:heapMB"},
        {"Memory of a 12000 x 9000 PNG photo - an ordinary photo", 100, "MB", photo + "12000 x 9000 PNG MB",
         photo + "ordinary JPEG MB"},
        {"Memory of an 8000 x 8000 JPEG photo - an ordinary photo", 100, "MB", photo + "8000 x 8000 JPEG MB",
         photo + "ordinary JPEG MB"},
        {"Memory of a 10954 x 10954 RGBA PNG photo - an ordinary photo", 100, "MB", photo + "10954 x 10954 RGBA PNG MB",
         photo + "ordinary JPEG MB"},
        phonePhoto("200 MP JPEG"),
        phonePhoto("50 MP progressive JPEG"),
        phonePhoto("50 MP progressive 4:4:4 JPEG"),
        phonePhoto("108 MP progressive JPEG"),
        phonePhoto("108 MP progressive 4:4:4 JPEG"),
        phonePhoto("108 MP noisy PNG"),
        {"Memory of a JPEG photo with 262 MB of APP1 segments - an ordinary photo", 100, "MB",
         photo + "JPEG with 262 MB of APP1 segments MB", photo + "ordinary JPEG MB"},
        {"Memory of a PNG photo with 250 MB of text chunks - an ordinary photo", 100, "MB",
         photo + "PNG with 250 MB of text chunks MB", photo + "ordinary JPEG MB"},
        {"Scrolling 96 net pictures, 95th percentile / one quad", 4, "x", net, quad},
        {"Textures kept after closing the net pictures", 1, "MB", net + ":texture MB kept"},
        {"Heap kept after closing the net pictures", 1, "MB", net + ":heap MB kept"},
        {"Fetching and unpacking a 200 MB pack / `curl` and `unzip`", 1.5, "x", pack, "Pack/CurlAndUnzip"},
        {"Memory for that pack", 30, "MB", pack + ":extra_MB"},
        {"Longest frame meanwhile", 100, "ms", pack + ":longest_frame_ms"},
        {"Memory of the largest category list let through - home screen", 100, "MB", answer + "peak MB",
         answer + "home MB"},
        {"Longest frame while it is read", 100, "ms", answer + "longest frame ms"},
        {"Memory of a category titled in 30 MB, drawn - home screen", 100, "MB", titles + "one of 30 MB: peak MB",
         titles + "home MB"},
        {"Longest frame while it is read and drawn", 100, "ms", titles + "one of 30 MB: longest frame ms"},
        {"Memory of thirty categories titled in 900 KB, drawn - home screen", 100, "MB",
         titles + "thirty of 900 KB: peak MB", titles + "home MB"},
        {"Longest frame while they are read and drawn", 100, "ms", titles + "thirty of 900 KB: longest frame ms"},
    };
    goals.insert(goals.end(), std::begin(others), std::end(others));
    return goals;
}

std::string Number(double value) {
    const double size = std::abs(value);
    return fmt::format("{:.{}f}", value, size == 0 || size >= 20 ? 0 : size >= 0.1 ? 2 : 3);
}

}  // namespace

// Averages the two middle values, whose indexes coincide for an odd count: three values use index
// 1 twice, four use 2 and 1. The copy is sorted, so the caller's samples keep their order. An
// empty vector makes `at` throw std::out_of_range.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return (values.at(values.size() / 2) + values.at((values.size() - 1) / 2)) / 2;
}

Verdict Verdict::Of(const Samples& samples) {
    Verdict verdict{"| Figure | Measured | From | Goal: at most | Met |\n|---|--:|--:|--:|---|\n"};
    for (const auto& [figure, limit, unit, key, yardstick] : Goals()) {
        // Checked before any lookup, since `at` throws for a key that is not in the map.
        if (!samples.contains(key) || (!yardstick.empty() && !samples.contains(yardstick))) {
            verdict.unmeasured.push_back(figure);
            continue;
        }
        double value = Median(samples.at(key));
        std::string origin;
        if (!yardstick.empty()) {
            // Each side is reduced to its median before the two are combined, so one outlier on
            // either side does not count: 10, 12 and 50 ms over 4, 5 and 6 ms give 12 / 5 = 2.40.
            const double other = Median(samples.at(yardstick));
            const bool isRatio = unit == "x";
            // Shows where the figure comes from. The two sides of a ratio are times, so they read
            // "12.00 / 5.00 ms" although the goal's unit is "x"; a difference keeps the goal's own
            // unit. Without a yardstick the column stays blank.
            origin =
                fmt::format("{} {} {} {}", Number(value), isRatio ? "/" : "-", Number(other), isRatio ? "ms" : unit);
            value = isRatio ? value / other : value - other;
        }
        // The verdict uses the unrounded value. A value that is not a number, as 0 / 0 would give,
        // compares false and so reads as a miss.
        verdict.table += fmt::format("| {} | {} {} | {} | {:g} {} | {} |\n", figure, Number(value), unit, origin, limit,
                                     unit, value <= limit ? "yes" : "**no**");
    }
    return verdict;
}

}  // namespace pintu::bench
