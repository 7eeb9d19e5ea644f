#pragma once

#include <optional>
#include <utility>

#include "engine/core/Math.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace pintu {

class Engine;

/// Turns what happens to the window into input, pauses and screen sizes, and keeps the window's size in step with the
/// screen's. The first finger on a touch screen arrives as the mouse.
class WindowEvents {
public:
    explicit WindowEvents(Engine& engine);

    /// Sleeps until there is an event or posted work, or for that long.
    void Wait(std::optional<double> seconds);
    /// Hands on all waiting events; false when none of them mattered.
    bool Deliver();
    /// Whether the window has lost its picture since the last call.
    bool TakeExposure() { return std::exchange(isExposed_, false); }

private:
    bool Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void FollowScreenSize();

    Engine& engine_;
    PixelSize screenSize_{0};
    PixelSize windowSize_{0};
    /// The mouse button that is held; 0 for none.
    int heldButton_ = 0;
    bool isExposed_ = true;
};

}  // namespace pintu
