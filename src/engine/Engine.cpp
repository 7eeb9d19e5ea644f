#include "engine/Engine.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/WindowEvents.h"
#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/time/Dispatcher.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/Canvas.h"

namespace pintu {
namespace {

/// One change may lead to another a frame later, so the loop runs this many calm frames before it sleeps.
constexpr int kSettleFrames = 3;
/// After a stall, animations go on from where they were rather than jump.
constexpr double kLongestFrame = 0.1;
/// A little under a frame, so that the monitor sets the pace where the driver waits for it.
constexpr double kShortestFrame = Clock::kFrameSeconds * 0.97;

struct CurrentEngine {
    Engine* engine = nullptr;
};

double RealSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SleepFor(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

/// Touching memory for the first time is most of what drawing the first frame costs. This does it ahead for a
/// background and the frame's target, and has the allocator keep that much at hand rather than give it back.
void WarmHeapFor(Vector2 screenSize) {
    constexpr size_t kMostBytes = 16 << 20, kPage = 4096;
    mallopt(M_MMAP_THRESHOLD, kMostBytes + kPage);
    mallopt(M_TRIM_THRESHOLD, kMostBytes + (1 << 20));
    const size_t bytes = std::min(static_cast<size_t>(screenSize.x * screenSize.y) * 4 * 2, kMostBytes);
    const auto block = std::make_unique_for_overwrite<volatile char[]>(bytes);
    for (size_t offset = 0; offset < bytes; offset += kPage) block[offset] = 0;
}

}  // namespace

struct Engine::State {
    /// Ends the run, also when the engine's constructor gave up halfway.
    ~State() {
        Dispatcher::main().SetWaker({});
        Scene::main().root().DestroyChildren();
        Scheduler::main().Clear();
        Scene::main().FreeDestroyed();
        Preferences::main().SaveUnsaved();
        RunLocals::TearDown();
    }

    void RunInWindow(Engine& engine);
    void RunUnseen(Engine& engine);

    std::optional<int> exitStatus;
    bool isPaused = false;
};

Engine& Engine::main() {
    Engine* engine = RunLocal<CurrentEngine>().engine;
    if (!engine) throw std::logic_error("no engine is running");
    return *engine;
}

Engine::Engine(EngineOptions options) {
    if (RunLocal<CurrentEngine>().engine) throw std::logic_error("an engine is running already");
    state_ = std::make_unique<State>();
    RunLocal<CurrentEngine>().engine = this;

    // These end last, since everything else may use them while it ends.
    Display& display = Display::main();
    Dispatcher::main();
    Scheduler::main();
    Scene::main();
    Clock::main().FollowSystemTime();
    Random::main().Seed(options.seed ? *options.seed : std::random_device()());
    Resources::main().SetRoot(std::move(options.resourceFolder));
    if (!options.preferencesFile.empty()) Preferences::main().Open(std::move(options.preferencesFile));

    // Only a window's loop hears of an interrupt as an event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.hasWindow ? "0" : "1");
    if (options.hasWindow) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        options.size = display.OpenWindow(options.title, options.size);
    } else {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    if (options.size) Screen::main().SetSize(*options.size);
}

Engine::~Engine() = default;

void Engine::Step(double deltaTime, double slept) {
    Scene& scene = Scene::main();
    Clock::main().Advance(deltaTime, slept);
    Canvas::FitAll();
    Dispatcher::main().RunPosted();
    Faults::Guard([] { HttpClient::main().Pump(); });
    Faults::Guard([] { Input::main().DeliverQueued(); });
    Scheduler::main().RunDue();
    scene.StartNewComponents();
    scene.RunFrame();
    scene.StartNewComponents();
    scene.FreeDestroyed();
    Preferences::main().SaveIfChanged();
}

void Engine::StepFor(double seconds) {
    for (auto frames = std::lround(std::ceil(seconds / Clock::kFrameSeconds - 1e-3)); frames > 0; --frames) {
        Step();
        while (Dispatcher::main().isBusy()) {
            SleepFor(0.0002);
            Step(0);
        }
    }
}

int Engine::Run() {
    hasWindow() ? state_->RunInWindow(*this) : state_->RunUnseen(*this);
    return *state_->exitStatus;
}

void Engine::State::RunInWindow(Engine& engine) {
    // The window is still opening, so there is time to build the first screen.
    engine.Step();
    WarmHeapFor(Screen::main().size());
    WindowEvents events(engine);
    Scheduler& scheduler = Scheduler::main();
    Renderer& renderer = Renderer::main();
    double lastFrame = RealSeconds() - Clock::kFrameSeconds;
    int calmFrames = 0;
    while (!exitStatus) {
        const bool maySleep = calmFrames >= kSettleFrames;
        if (maySleep) {
            std::optional<double> wait = scheduler.NextDue();
            if (wait) *wait -= Clock::main().now() + (RealSeconds() - lastFrame);
            events.Wait(wait);
        }
        SleepFor(lastFrame + kShortestFrame - RealSeconds());
        bool isActive = events.Deliver();

        const double now = RealSeconds();
        const double elapsed = now - std::exchange(lastFrame, now);
        const double deltaTime = std::min(elapsed, maySleep ? Clock::kFrameSeconds : kLongestFrame);
        engine.Step(deltaTime, elapsed - deltaTime);

        if (!isPaused) {
            const bool hasChanged = renderer.RenderScreen();
            const bool isExposed = events.TakeExposure();
            if (isExposed || hasChanged) renderer.Present(isExposed);
            isActive |= hasChanged;
        }
        isActive |= scheduler.TakeFrameRequest() || Dispatcher::main().isBusy();
        calmFrames = isActive ? 0 : calmFrames + 1;
    }
}

void Engine::State::RunUnseen(Engine& engine) {
    for (int calmFrames = 0; !exitStatus;) {
        engine.StepFor(Clock::kFrameSeconds);
        calmFrames = Scheduler::main().TakeFrameRequest() || Scheduler::main().NextDue() ? 0 : calmFrames + 1;
        if (calmFrames > kSettleFrames && !exitStatus) {
            LOG_ERROR("the run has stopped unfinished, and without a window no input can come");
            exitStatus = 1;
        }
    }
}

void Engine::Quit(int exitStatus) {
    if (!state_->exitStatus) state_->exitStatus = exitStatus;
}

void Engine::CancelQuit() {
    state_->exitStatus.reset();
}

bool Engine::isQuitting() const {
    return state_->exitStatus.has_value();
}

void Engine::SetPaused(bool isPaused) {
    if (std::exchange(state_->isPaused, isPaused) == isPaused) return;
    if (isPaused) Input::main().PointerCancel();
    Scene::main().NotifyPause(isPaused);
    Preferences::main().SaveUnsaved();
}

bool Engine::hasWindow() const {
    return Display::main().hasWindow();
}

void Engine::SetWindowTitle(const std::string& title) {
    Display::main().SetTitle(title);
}

void Engine::SetWindowIcon(const Bitmap& icon) {
    Display::main().SetIcon(icon);
}

void Engine::RaiseWindow() {
    Display::main().Raise();
}

bool Engine::SetClipboardText(const std::string& text) {
    return hasWindow() && SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace pintu
