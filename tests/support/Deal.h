#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace pintu {
class Driver;
}

/// What a child sees of a deal of loose pieces, measured on the screen from the laid-out pieces.
namespace pintu::deal {

/// A window shape, and the banner that the host reports in it.
struct Window {
    PixelSize size;
    /// The banner's height as the host reports it, in pixels; none when 0.
    int banner = 0;

    /// The part of a screen of that size that the banner leaves free.
    Vector2 Room(PixelSize screen) const;
    /// As a test's name.
    std::string Name() const;
};

/// The window shapes that a family meets: portrait and landscape, 5:3, 16:9, 16:10 and 4:3, phone to large pad; the
/// desktop's, from 4:1 to 1:4; and a banner in each orientation.
inline const Window kWindows[] = {{{480, 800}},   {{800, 480}},   {{720, 1280}},      {{1280, 720}},     {{800, 1280}},
                                  {{1280, 800}},  {{1536, 2048}}, {{2048, 1536}},     {{2732, 2048}},    {{2048, 2732}},
                                  {{4096, 1024}}, {{3840, 1080}}, {{3000, 900}},      {{2880, 1080}},    {{1024, 4096}},
                                  {{900, 3000}},  {{720, 2048}},  {{1280, 720}, 100}, {{720, 1280}, 100}};

/// Lets the host report the window's banner, if it has one.
void ShowBanner(Driver& game, const Window& window);

/// Fails the test where the top bar's title lies on one of the bar's buttons or takes a touch, or where a button of the
/// bar does not answer a touch at its centre.
void ExpectTopBarFree(const std::string& where);

struct Measure {
    /// Takes the loose pieces' rectangles and the picture's, in pixels from the top left, and the screen's size; the
    /// top bar, the Back button and the title are found on the screen.
    static Measure Of(const std::vector<Rect>& pieces, const Rect& guide, Vector2 screen);

    /// Fails the test where a piece is out of sight or touches its edge, lies on the guide, or (with `isApart`) touches
    /// another.
    void Expect(const std::string& where, bool isApart) const;

    int pieces = 0;
    /// Pieces that lie partly past the screen's edge, under the top bar, or on the Back button or the title.
    int outOfSight = 0;
    int onGuide = 0;
    /// Pairs of pieces that overlap.
    int overlaps = 0;
    /// The largest part of a piece that other pieces lie on, from 0 to 1.
    float mostCovered = 0;
    /// The least room between a piece and the screen's edge or the top bar, in pixels; negative past it.
    float leastAir = 0;
    Vector2 guide{0};
};

/// Writes a line of the measured table to the standard output.
void Report(const std::string& window, int count, const std::string& when, const Measure& measure);

}  // namespace pintu::deal
