#pragma once

#include <optional>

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
    /// Whether the window needs its picture again: it has lost it since the last call, or it has a new size.
    bool TakeExposure();

private:
    bool Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void FollowScreenSize();

    Engine& engine_;
    PixelSize screenSize_{0};
    PixelSize windowSize_{0};
    /// The mouse button that is held; 0 for none.
    int heldButton_ = 0;
    /// The focus went, and no press has come since: a press made meanwhile may never be sent, but its release is.
    bool isPressUnseenSinceFocusLoss_ = false;
    bool isExposed_ = true;
    /// How many more frames to show after a change of size.
    int presentsAfterResize_ = 0;
};

}  // namespace pintu
