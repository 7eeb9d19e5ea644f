#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/storage/Files.h"
#include "engine/time/Clock.h"

namespace pintu {

/// How a run is set up.
struct EngineOptions {
    /// Without a window, nothing needs a display or a sound device.
    bool hasWindow = false;
    /// None: a landscape size that fits the display.
    std::optional<PixelSize> size;
    std::string title;
    files::Path resourceFolder;
    /// Empty: preferences last for this run only.
    files::Path preferencesFile;
    /// None: a different one for every run.
    std::optional<uint64_t> seed;
};

/// One run: it sets the services up, steps the frames, and at its end tears down the scene and every `main` instance.
/// There is one at a time, and any number one after the other.
class Engine {
public:
    static Engine& main();

    /// Throws a std::runtime_error that says what to do when there is no display or no OpenGL ES 3.
    explicit Engine(EngineOptions options);
    ~Engine();

    /// One frame of everything but drawing: canvas fit, posted work, network, input, delayed calls and routines,
    /// starts, per-frame steps, starts again, freeing what was destroyed, saving the preferences.
    void Step(double deltaTime = Clock::kFrameSeconds, double slept = 0);
    /// Steps that much game time at 60 Hz, standing still while work outside the frame loop is in flight.
    void StepFor(double seconds);
    /// Steps and draws until Quit, sleeping whenever nothing moves, and answers the exit status. With a window it
    /// follows real time; without one it uses the stepped clock and draws only for captures.
    int Run();

    void Quit(int exitStatus = 0);
    bool isQuitting() const;
    /// Takes a Quit back, for a script that plays on.
    void CancelQuit();
    /// The app goes to the background or comes back.
    void SetPaused(bool isPaused);

    bool hasWindow() const;
    void SetWindowTitle(const std::string& title);
    void SetWindowIcon(const Bitmap& icon);
    /// Brings the window to the front, and back from the task bar, where the desktop allows it.
    void RaiseWindow();
    bool SetClipboardText(const std::string& text);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace pintu
