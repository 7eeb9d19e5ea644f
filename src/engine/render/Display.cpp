#include "engine/render/Display.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/render/WindowBuffer.h"

namespace pintu {
namespace {

constexpr PixelSize kPreferredSize{1440, 900};
constexpr int kSmallestSide = 320;
/// Leaves room for the window's frame.
constexpr float kShareOfMonitor = 0.92f;
/// A window fitted to the monitor lies wholly on it in the middle.
constexpr int kPlacement = SDL_WINDOWPOS_CENTERED;

PixelSize FittedToMonitor(PixelSize size) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
    const Vector2 room = Vector2(usable.w, usable.h) / Vector2(size);
    const float scale = std::min(room.x, room.y);
    return scale >= 1 ? size : glm::max(PixelSize(Vector2(size) * scale * kShareOfMonitor), 1);
}

/// Whether the window, with its frame, lies wholly on the part of the monitor that is free for windows.
bool IsOnMonitor(SDL_Window* window) {
    SDL_Rect usable{}, frame{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return true;
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    SDL_GetWindowPosition(window, &frame.x, &frame.y);
    SDL_GetWindowSize(window, &frame.w, &frame.h);
    frame = {frame.x - left, frame.y - top, frame.w + left + right, frame.h + top + bottom};
    return frame.x >= usable.x && frame.y >= usable.y && frame.x + frame.w <= usable.x + usable.w &&
           frame.y + frame.h <= usable.y + usable.h;
}

/// With no display to be found, the library falls back on a driver that shows nothing.
bool IsBlindByAccident() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

/// The graphics driver keeps tables for the life of the process. Unloading it with each run's display would leak them.
void KeepLibrariesLoaded() {
    std::vector<std::string> names;
    const auto collect = [](dl_phdr_info* library, size_t, void* found) {
        static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

/// Mesa's software rasteriser starts a thread for each core and wakes them all for every frame. A screen that changes a
/// piece at a time is served better by four: measured on 15 cores, a drag of the largest piece cost 20 % of a core
/// rather than 28. A driver on a graphics card reads no such setting, and one that the player gave stays. Set before
/// the driver loads, and before any thread of ours may read the environment.
void LimitRasteriserThreads() {
    setenv("LP_NUM_THREADS", "4", 0);
}

}  // namespace

Display& Display::main() {
    return RunLocal<Display>();
}

Display::~Display() {
    if (opening_.valid()) opening_.wait();
    if (context_) KeepLibrariesLoaded();
    buffer_.reset();
    context_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (hasVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize Display::OpenWindow(const std::string& title, std::optional<PixelSize> screenSize) {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    LimitRasteriserThreads();
    hasVideo_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!hasVideo_ || IsBlindByAccident()) {
        throw std::runtime_error(
            "there is no display to open a window on: start from a desktop, or set DISPLAY or WAYLAND_DISPLAY");
    }
    const PixelSize size = FittedToMonitor(screenSize.value_or(kPreferredSize));
    opening_ = std::async(std::launch::async, [this, title, size] {
        // The library frees by itself only what it keeps for the threads that it has started.
        const std::shared_ptr<void> threadStorage(nullptr, [](void*) { SDL_TLSCleanup(); });
        CreateContext(title, size, SDL_WINDOW_RESIZABLE);
        SDL_SetWindowMinimumSize(window_, std::min(kSmallestSide, size.x), std::min(kSmallestSide, size.y));
        SDL_GL_MakeCurrent(window_, nullptr);
    });
    isVisible_ = true;
    return screenSize.value_or(size);
}

SDL_Window* Display::window() {
    if (opening_.valid()) {
        opening_.get();
        opening_ = {};
        SDL_GL_MakeCurrent(window_, context_.get());
        SDL_GL_SetSwapInterval(1);
        buffer_ = std::make_unique<WindowBuffer>(window_);
    }
    return window_;
}

std::weak_ptr<void> Display::Context() {
    if (window() && context_) return context_;
    if (!hasVideo_) {
        LimitRasteriserThreads();
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        hasVideo_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    CreateContext("", {16, 16}, SDL_WINDOW_HIDDEN);
    return context_;
}

void Display::CreateContext(const std::string& title, PixelSize size, uint32_t flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    if (hasVideo_ && !window_) {
        window_ = SDL_CreateWindow(title.c_str(), kPlacement, kPlacement, size.x, size.y, flags | SDL_WINDOW_OPENGL);
    }
    void* context = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context) {
        throw std::runtime_error(fmt::format(
            "OpenGL ES 3 is not available ({}): install libgles2, libegl1 and libgl1-mesa-dri", SDL_GetError()));
    }
    context_.reset(context, SDL_GL_DeleteContext);
}

PixelSize Display::windowSize() {
    PixelSize size{0};
    SDL_GetWindowSize(window(), &size.x, &size.y);
    return size;
}

void Display::FitWindowTo(PixelSize screenSize) {
    SDL_Window* const opened = window();
    const PixelSize size = FittedToMonitor(screenSize);
    SDL_SetWindowSize(opened, size.x, size.y);
    // Fitted, it may still hang over an edge where it was: then it goes where a new window opens.
    if (!IsOnMonitor(opened)) SDL_SetWindowPosition(opened, kPlacement, kPlacement);
}

Rect Display::ShownArea(PixelSize screenSize) {
    const Vector2 window = windowSize();
    const Vector2 room = window / Vector2(screenSize);
    const Vector2 size = glm::max(glm::round(Vector2(screenSize) * std::min(room.x, room.y)), 1.f);
    const Vector2 corner = glm::floor((window - size) / 2.f);
    return Rect::FromCorners(corner, corner + size);
}

void Display::SetTitle(const std::string& title) {
    if (isVisible_) SDL_SetWindowTitle(window(), title.c_str());
}

void Display::SetIcon(const Bitmap& icon) {
    if (!isVisible_ || icon.pixels.empty()) return;
    Bitmap topDown = icon.Converted(PixelFormat::RGBA32);
    topDown.FlipRows();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topDown.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window(), surface);
    SDL_FreeSurface(surface);
}

void Display::Raise() {
    if (!isVisible_) return;
    SDL_Window* const opened = window();
    // Only from the task bar: restoring a window that fills the screen would shrink it.
    if (SDL_GetWindowFlags(opened) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(opened);
    SDL_RaiseWindow(opened);
}

int Display::bufferAge() {
    return window() && buffer_ ? buffer_->age() : 0;
}

bool Display::keepsBuffer() {
    return window() && buffer_ && buffer_->keepsPixels();
}

void Display::SwapBuffers(const Rect& changed, bool isResized) {
    SDL_Window* const opened = window();
    buffer_ ? buffer_->Show(changed, isResized) : SDL_GL_SwapWindow(opened);
}

}  // namespace pintu
