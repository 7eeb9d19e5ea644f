#pragma once

#include <gmock/gmock.h>

#include "engine/core/Faults.h"
#include "engine/scene/Prefab.h"
#include "support/Driver.h"
#include "support/TempFolder.h"

namespace pintu {

/// The fixture of every test that needs the app: real content, a fresh profile, English, a portrait screen.
/// Change `options` (edition, size, settings, flags), call one of the Start operations, and play through `game`.
/// A test fails when an exception reached the frame loop.
class GameTest : public testing::Test {
protected:
    static constexpr PixelSize kPortrait{540, 960};
    static constexpr PixelSize kLandscape{1024, 640};

    GameTest() {
        options.size = kPortrait;
        options.dataFolder = folder.path() / "data";
        options.settings.Set("language", "10");
    }
    void TearDown() override { Stop(); }

    /// Runs the app up to its first screen. Called again, it restarts the app on the same profile.
    void Start() { Launch(launch); }
    /// The same, and on through the consent to the home screen at rest.
    void StartAtHome() {
        Start();
        if (options.settings.kids == false) game->Wait(2.1);
        if (Driver::Find("UIPrivacy")) game->Tap("btnYes");
        game->Wait(3);
    }
    /// The scene root and its services with no screen at all, for a test that shows its own.
    void StartBare() {
        LaunchOptions bare = launch;
        bare.firstScreen = [] {};
        Launch(bare);
    }
    void Stop() {
        if (!game) return;
        EXPECT_THAT(Faults::main().Take(), testing::IsEmpty());
        game.reset();
    }

    /// Makes an instance of a template, given by its path or as JSON text, on the main canvas.
    static Object& Show(const std::string& pathOrJson) {
        const bool isText = Trim(pathOrJson).starts_with('{');
        const PrefabPtr prefab = isText ? Prefab::Parse(pathOrJson, "test") : Prefab::Load(pathOrJson);
        if (!prefab) throw std::runtime_error("missing or faulty template: " + pathOrJson);
        return prefab->Instantiate(&Driver::Get("Canvas"));
    }

    TempFolder folder;
    RunOptions options;
    /// `beforeScene` is the place to store preferences or script the host ahead of the start-up.
    LaunchOptions launch{.seed = 1};
    std::unique_ptr<Driver> game;

private:
    void Launch(const LaunchOptions& how) {
        Stop();
        game = std::make_unique<Driver>(options, how);
        game->Wait(0.5);
    }
};

}  // namespace pintu
