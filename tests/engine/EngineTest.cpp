#include <SDL.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/time/Dispatcher.h"
#include "engine/time/Scheduler.h"

namespace pintu {
namespace {

Engine WindowedEngine(PixelSize size) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return Engine({.hasWindow = true, .size = size});
}

TEST(Engine, AStillWindowSleepsUntilATimerOrAWorkerWakesIt) {
    Engine engine = WindowedEngine({320, 400});
    const Owner owner = Scene::main().root();
    std::jthread worker;
    CallAfter(owner, 0.5, [&] {
        worker = std::jthread([&, &dispatcher = Dispatcher::main()] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            dispatcher.Post(owner, [&engine] { engine.Quit(7); });
        });
    });
    EXPECT_EQ(engine.Run(), 7);
    EXPECT_EQ(Renderer::main().framesDrawn(), 1);
    EXPECT_LT(Clock::main().frame(), 16);
}

TEST(Engine, AScreenLargerThanTheMonitorKeepsItsSizeAndTheMouseIsMappedOntoIt) {
    Engine engine = WindowedEngine({4000, 2000});
    SDL_Event press{.type = SDL_MOUSEBUTTONDOWN};
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = Display::main().windowSize().x / 4;
    press.button.y = Display::main().windowSize().y / 4;
    SDL_PushEvent(&press);
    CallAfter(Scene::main().root(), 0.1, [] {
        EXPECT_TRUE(Input::main().isPressed());
        EXPECT_LT(glm::distance(Input::main().position(), Vector2(1000, 1500)), 10);
        SDL_Event event{.type = SDL_WINDOWEVENT};
        event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&event);
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    });
    EXPECT_EQ(engine.Run(), 0);
    EXPECT_FALSE(Input::main().isPressed());
    EXPECT_EQ(Screen::main().size(), Vector2(4000, 2000));
}

TEST(Engine, WithoutAWindowTimeIsSteppedAndARunThatStallsFails) {
    Engine engine({});
    CallAfter(Scene::main().root(), 600, [] {});
    const LogCapture log;
    EXPECT_EQ(engine.Run(), 1);
    EXPECT_NEAR(Clock::main().now(), 600, 1);
}

}  // namespace
}  // namespace pintu
