#pragma once

#include "engine/core/Math.h"

namespace pintu {

/// The surface that the game is shown on, be it a window or nothing at all. Pixels count from the lower left.
class Screen {
public:
    enum class Orientation {
        Portrait = 1,
        PortraitUpsideDown = 2,
        LandscapeLeft = 3,
        LandscapeRight = 4,
        AutoRotation = 5
    };

    /// The sides that a screen may be given: from the least at which a layout still has room, to a 32:9 or 8K monitor.
    static constexpr int kSmallestSide = 64;
    static constexpr int kLargestSide = 8192;

    static Screen& main();

    int width() const { return size_.x; }
    int height() const { return size_.y; }
    Vector2 size() const { return size_; }
    /// Any size is possible, whatever the monitor; a window follows as far as it can, and shows the screen scaled.
    void SetSize(PixelSize size);

    /// Follows the screen's shape, and is the second of the two for that shape while `isTurnedOver`.
    Orientation orientation() const;
    bool isTurnedOver = false;

    /// The rotations that the app allows a device. A window on a desktop may take any shape.
    bool allowsPortrait = true;
    bool allowsLandscape = true;

private:
    PixelSize size_{1280, 800};
};

}  // namespace pintu
