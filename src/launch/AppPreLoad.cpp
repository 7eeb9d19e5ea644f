#include "launch/AppPreLoad.h"

#include <memory>

#include "app/StoreBuild.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/time/Promise.h"
#include "platform/pack/CloudRes.h"
#include "platform/version/AppVersion.h"
#include "screens/home/MainViewController.h"
#include "screens/pack/CloudResViewController.h"
#include "screens/start/GameSplashViewController.h"
#include "uikit/AppSceneBase.h"

namespace pintu {
namespace {

/// Resolves its promise once every check that it was told to expect has ended.
struct Awaited {
    explicit Awaited(int checks) : left(checks) {}
    void Done() {
        if (--left == 0) ready.Resolve(true);
    }

    int left;
    bool isPackChecked = false;
    Promise<bool> ready{AppPreLoad::kLongestWait};
};

Task<> CheckPack(std::shared_ptr<Awaited> awaited) {
    co_await CloudRes::main().CheckNeedShow();
    awaited->isPackChecked = true;
    awaited->Done();
}

}  // namespace

AppPreLoad& AppPreLoad::main() {
    return RunLocal<AppPreLoad>();
}

void AppPreLoad::RunCheckApp() {
    if (std::exchange(isStarted_, true)) return;
    StartRoutine(*this, OnLauncherApp());
}

Task<> AppPreLoad::OnLauncherApp() {
    // A first run learns the store-review flag before the home screen; later runs check the version in the background.
    const bool waitsForVersion = !StoreBuild::appCheckHasFinished();
    const auto awaited = std::make_shared<Awaited>(waitsForVersion ? 2 : 1);
    AppVersion& appVersion = AppVersion::main();
    appVersion.callbackFinished = nullptr;
    if (waitsForVersion) {
        appVersion.callbackFinished = {*this, [awaited](AppVersion& version) {
                                           LOG_DEBUG("StartScene OnAppVersionFinished");
                                           version.callbackFinished = nullptr;
                                           awaited->Done();
                                       }};
    }
    CloudRes& pack = CloudRes::main();
    const Handle<Routine> packCheck = StartRoutine(*this, CheckPack(awaited));
    appVersion.StartParseVersion();

    // The checks ask the network together, and whoever waits for them sees the health advice rather than nothing.
    AppSceneBase& scene = *AppSceneBase::main();
    if (!awaited->ready.await_ready() && !scene.rootViewController) {
        scene.SetRootViewController(GameSplashViewController::main());
    }
    if (!co_await awaited->ready) LOG_DEBUG("AppPreLoad goes on without the checks that have not answered");
    // A pack check that has not answered in time finds no newer pack for this run.
    if (!awaited->isPackChecked) {
        if (packCheck) packCheck->Stop();
        pack.isNeedShow = false;
    }

    if (pack.isNeedShow) {
        LOG_DEBUG("CheckVersion AppScene CloudRes resVersionWeb={} resVersionLocal={}", pack.resVersionWeb,
                  pack.resVersionLocal);
        CloudResViewController::main().onInstalled = {*this, &AppPreLoad::ShowMainScreen};
        AppSceneBase::main()->SetRootViewController(CloudResViewController::main());
    } else {
        ShowMainScreen();
    }
}

void AppPreLoad::ShowMainScreen() {
    AppSceneBase::main()->SetRootViewController(MainViewController::main());
}

}  // namespace pintu
