#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

/// What a child sees of a deal of loose pieces, measured on the screen from the laid-out pieces.
namespace pintu::deal {

/// The window shapes that a family meets: portrait and landscape, 5:3, 16:9, 16:10 and 4:3, phone to large pad.
inline constexpr PixelSize kWindows[] = {{480, 800},  {800, 480},   {720, 1280},  {1280, 720},  {800, 1280},
                                         {1280, 800}, {1536, 2048}, {2048, 1536}, {2732, 2048}, {2048, 2732}};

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
