#include "launch/AppPreLoad.h"

#include "app/StoreBuild.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/time/Routine.h"
#include "platform/pack/CloudRes.h"
#include "platform/version/AppVersion.h"
#include "screens/home/MainViewController.h"
#include "screens/pack/CloudResViewController.h"
#include "uikit/AppSceneBase.h"

namespace pintu {

AppPreLoad& AppPreLoad::main() {
    return RunLocal<AppPreLoad>();
}

void AppPreLoad::RunCheckApp() {
    if (std::exchange(isStarted_, true)) return;
    AppVersion& appVersion = AppVersion::main();
    if (StoreBuild::appCheckHasFinished()) {
        appVersion.callbackFinished = nullptr;
        StartRoutine(*this, OnLauncherApp());
    } else {
        appVersion.callbackFinished = {*this, &AppPreLoad::OnAppVersionFinished};
    }
    appVersion.StartParseVersion();
}

void AppPreLoad::OnAppVersionFinished(AppVersion& appVersion) {
    LOG_DEBUG("StartScene OnAppVersionFinished");
    appVersion.callbackFinished = nullptr;
    StartRoutine(*this, OnLauncherApp());
}

Task<> AppPreLoad::OnLauncherApp() {
    CloudRes& pack = CloudRes::main();
    co_await pack.CheckNeedShow();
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
