#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Bitmap.h"

struct SDL_Window;

namespace pintu {

class WindowBuffer;

/// The run's OpenGL ES context and the window that it belongs to. Without a visible window both are made offscreen,
/// and only once something is drawn, so that a run which never draws stays cheap.
class Display {
public:
    static Display& main();
    ~Display();

    /// Starts to open the visible window for a screen of that size (none: a landscape one that suits the monitor), and
    /// answers the size. Loading the graphics driver is most of a start, so the first screen is built meanwhile.
    /// This, or else the first call that needs the window, throws a std::runtime_error that says what to do.
    PixelSize OpenWindow(const std::string& title, std::optional<PixelSize> screenSize);
    /// Makes sure that there is a context. The answer expires with it, and all that was made in it is gone then.
    std::weak_ptr<void> Context();

    bool hasWindow() const { return isVisible_; }
    PixelSize windowSize();
    /// Gives the window the screen's size, or its shape when the monitor is too small, and keeps it on the monitor.
    void FitWindowTo(PixelSize screenSize);
    /// Where in the window a screen of that size is shown.
    Rect ShownArea(PixelSize screenSize);
    void SetTitle(const std::string& title);
    void SetIcon(const Bitmap& icon);
    void Raise();
    /// How many frames ago the pixels now in the window's buffer were shown: 1 when it holds the last frame, 0 when
    /// nothing can be said of them and the next frame is to be drawn whole.
    int bufferAge();
    /// Whether the window's buffer keeps what is drawn in it from frame to frame, but for the frame after a resize.
    bool keepsBuffer();
    /// Shows the window's buffer, which differs from the last frame shown only within `changed` (window pixels from
    /// the lower left), or has just been drawn at a new size. Where the window system cannot show a part, it shows the
    /// whole.
    void SwapBuffers(const Rect& changed, bool isResized);

private:
    /// Waits until it is open, and takes its context over.
    SDL_Window* window();
    void CreateContext(const std::string& title, PixelSize size, uint32_t flags);

    std::shared_future<void> opening_;
    SDL_Window* window_ = nullptr;
    std::shared_ptr<void> context_;
    std::unique_ptr<WindowBuffer> buffer_;
    bool hasVideo_ = false;
    bool isVisible_ = false;
};

}  // namespace pintu
