/*
 * Keeps the screen's size within bounds, asks for a frame when it is set, and derives the
 * orientation.
 */
#include "engine/render/Screen.h"

#include "engine/core/RunLocal.h"
#include "engine/time/Scheduler.h"

namespace pintu {

Screen& Screen::main() {
    return RunLocal<Screen>();
}

void Screen::SetSize(PixelSize size) {
    size_ = glm::clamp(size, 1, kLargestSide);
    RequestFrame();
}

Screen::Orientation Screen::orientation() const {
    // A square counts as portrait.
    if (width() > height()) return isTurnedOver ? Orientation::LandscapeRight : Orientation::LandscapeLeft;
    return isTurnedOver ? Orientation::PortraitUpsideDown : Orientation::Portrait;
}

}  // namespace pintu
