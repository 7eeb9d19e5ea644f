#pragma once

#include <memory>

#include "engine/core/Math.h"

struct SDL_Window;

namespace pintu {

/// The buffer that a window is drawn in, and the window system's ways of showing a part of it. Drawing only what
/// changed pays only where the buffer keeps what was drawn into it; where the window system says nothing of that, every
/// frame is drawn and shown whole.
class WindowBuffer {
public:
    /// Looks at what the window system offers for the window, whose context is current.
    explicit WindowBuffer(SDL_Window* window);
    ~WindowBuffer();
    WindowBuffer(const WindowBuffer&) = delete;
    WindowBuffer& operator=(const WindowBuffer&) = delete;

    /// How many frames ago the pixels now in the buffer were shown: 1 when it holds the last frame, 0 when nothing can
    /// be said of them and the next frame is to be drawn whole.
    int age() const;
    /// Whether it holds the last frame after every frame but the one after a resize, so that it can take the place of
    /// a target of its own.
    bool keepsPixels() const;
    /// Shows the buffer, which differs from the last frame shown only within `changed` (pixels from the lower left).
    /// After the window has changed size it is swapped whole, which lets the driver see the new size, and the next
    /// frame is then drawn whole.
    void Show(const Rect& changed, bool isResized);
    /// The way it shows a part, for the log and the tests: "whole", "part copied", "swapped with damage".
    const char* way() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace pintu
