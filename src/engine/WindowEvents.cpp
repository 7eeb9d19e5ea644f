/*
 * Drains SDL's event queue and passes what it finds to the input, the engine and the screen. Wait
 * only sleeps, Deliver then sends the queued events through Handle, and TakeExposure tells whether
 * the picture must be shown again. Window and screen sizes drive each other, and the last seen
 * pair is remembered so that a change on one side is not echoed back from the other.
 */
#include "engine/WindowEvents.h"

#include <SDL.h>

#include <utility>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/time/Dispatcher.h"
#include "engine/time/Scheduler.h"

namespace pintu {
namespace {

constexpr double kLongestWait = 3600;
/// The frame shown as the window takes a new size may still be drawn at the old one, cut off or with a black band; the
/// driver has the new size by the next.
constexpr int kPresentsAfterResize = 2;

PixelSize ScreenSize() {
    return {Screen::main().width(), Screen::main().height()};
}

// SDL counts y down from the top and the screen counts it up from the bottom; the half aims at the
// pixel's centre. In a window 600 high, y 0 becomes 599.5 and y 599 becomes 0.5. A point outside
// the shown area is not clamped.
Vector2 ToScreen(int x, int y) {
    Display& display = Display::main();
    const Rect shown = display.ShownArea(ScreenSize());
    const Vector2 point(x + 0.5f, display.windowSize().y - y - 0.5f);
    return (point - shown.min()) / shown.size() * Screen::main().size();
}

// Back acts on release and the others on press, so a held backspace or arrow repeats, while
// repeats of enter are dropped.
void DeliverKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (event.type == SDL_KEYUP) {
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::main().KeyStroke(Input::Key::Back);
    } else if (key == SDLK_BACKSPACE) {
        Input::main().KeyStroke(Input::Key::Backspace);
    } else if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && !event.repeat) {
        Input::main().KeyStroke(Input::Key::Enter);
    } else if (key == SDLK_LEFT || key == SDLK_RIGHT) {
        Input::main().KeyStroke(key == SDLK_LEFT ? Input::Key::Left : Input::Key::Right);
    }
}

}  // namespace

WindowEvents::WindowEvents(Engine& engine) : engine_(engine) {
    FollowScreenSize();
    // Work may be posted from another thread, such as the one that opens the sound device. SDL
    // allows pushing an event from there, and it ends the sleep in Wait; Handle does not count it
    // as mattering.
    Dispatcher::main().SetWaker([] {
        SDL_Event wake{.type = SDL_USEREVENT};
        SDL_PushEvent(&wake);
    });
}

void WindowEvents::Wait(std::optional<double> seconds) {
    const double wait = std::clamp(seconds.value_or(kLongestWait), 0.0, kLongestWait);
    // Given no event to fill in, SDL leaves it queued for Deliver. Rounding up makes 0.4 ms a wait
    // of 1 ms, not 0, which would keep the loop spinning.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(wait * 1000)));
}

bool WindowEvents::Deliver() {
    FollowScreenSize();
    bool hasMattered = false;
    for (SDL_Event event; SDL_PollEvent(&event);) hasMattered |= Handle(event);
    return hasMattered;
}

bool WindowEvents::TakeExposure() {
    // From a count of 2, two calls in a row answer true and request a frame; the third depends on
    // isExposed_ alone.
    if (presentsAfterResize_ > 0) {
        --presentsAfterResize_;
        RequestFrame();
        isExposed_ = true;
    }
    return std::exchange(isExposed_, false);
}

void WindowEvents::FollowScreenSize() {
    if (screenSize_ == ScreenSize()) return;
    screenSize_ = ScreenSize();
    Display::main().FitWindowTo(screenSize_);
    // Recorded after the fit, so that Handle recognises the size event it causes as our own.
    windowSize_ = Display::main().windowSize();
    presentsAfterResize_ = kPresentsAfterResize;
}

bool WindowEvents::Handle(const SDL_Event& event) {
    Input& input = Input::main();
    switch (event.type) {
        case SDL_QUIT:
            engine_.Quit();
            return true;
        case SDL_WINDOWEVENT:
            Handle(event.window);
            return true;
        case SDL_MOUSEMOTION:
            input.PointerMove(ToScreen(event.motion.x, event.motion.y));
            return heldButton_ != 0;
        case SDL_MOUSEBUTTONDOWN:
            // One press at a time: a second button is ignored while the first is held, and so is
            // its release.
            if (heldButton_ || (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT)) {
                return false;
            }
            heldButton_ = event.button.button;
            isPressUnseenSinceFocusLoss_ = false;
            input.PointerDown(ToScreen(event.button.x, event.button.y), heldButton_ == SDL_BUTTON_LEFT
                                                                            ? PointerEvent::Button::Primary
                                                                            : PointerEvent::Button::Secondary);
            return true;
        case SDL_MOUSEBUTTONUP:
            if (heldButton_ == 0 && std::exchange(isPressUnseenSinceFocusLoss_, false) &&
                event.button.button == SDL_BUTTON_LEFT) {
                // The window system still counts the button held from before the focus went, so it sent no press
                // for this one: the child tapped here.
                input.PointerDown(ToScreen(event.button.x, event.button.y));
                input.PointerUp();
                return true;
            }
            if (event.button.button != heldButton_) return false;
            heldButton_ = 0;
            input.PointerUp();
            return true;
        case SDL_MOUSEWHEEL:
            input.Wheel({event.wheel.preciseX, event.wheel.preciseY});
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            DeliverKey(event.key);
            return true;
        case SDL_TEXTINPUT:
            input.TypeText(event.text.text);
            return true;
        default:
            return false;
    }
}

void WindowEvents::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Comes before the check below, as a size of our own asking needs the extra frames
            // too.
            presentsAfterResize_ = kPresentsAfterResize;
            // A size that we asked for ourselves may be smaller than the screen, which then keeps its own.
            if (windowSize_ == Display::main().windowSize()) break;
            windowSize_ = Display::main().windowSize();
            Screen::main().SetSize(windowSize_);
            // Brought up to date here, or FollowScreenSize would fit the window to a size that
            // came from the window.
            screenSize_ = ScreenSize();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            isExposed_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // With no button held, the next press is accepted even if this one's release never
            // arrives.
            heldButton_ = 0;
            isPressUnseenSinceFocusLoss_ = true;
            Input::main().PointerCancel();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            engine_.SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            engine_.SetPaused(false);
            break;
        default:
            break;
    }
}

}  // namespace pintu
