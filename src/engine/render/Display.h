#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Bitmap.h"

struct SDL_Window;

namespace pintu {

/// The run's OpenGL ES context and the window that it belongs to. Without a visible window both are made offscreen,
/// and only once something is drawn, so that a run which never draws stays cheap.
class Display {
public:
    static Display& main();
    ~Display();

    /// Opens the visible window for a screen of that size (none: a landscape one that suits the monitor), and answers
    /// the size. Throws a std::runtime_error that says what to do when it cannot.
    PixelSize OpenWindow(const std::string& title, std::optional<PixelSize> screenSize);
    /// Makes sure that there is a context. The answer expires with it, and all that was made in it is gone then.
    std::weak_ptr<void> Context();

    bool hasWindow() const { return isVisible_; }
    PixelSize windowSize() const;
    /// Gives the window the screen's size, or its shape when the monitor is too small.
    void FitWindowTo(PixelSize screenSize);
    /// Where in the window a screen of that size is shown.
    Rect ShownArea(PixelSize screenSize) const;
    void SetTitle(const std::string& title);
    void SetIcon(const Bitmap& icon);
    void SwapBuffers();

private:
    void CreateContext(const std::string& title, PixelSize size, uint32_t flags);

    SDL_Window* window_ = nullptr;
    std::shared_ptr<void> context_;
    bool hasVideo_ = false;
    bool isVisible_ = false;
};

}  // namespace pintu
