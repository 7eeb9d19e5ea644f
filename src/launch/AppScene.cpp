/*
 * Wires the app's services together and decides what is seen first. AddServices puts the
 * components on the scene's object and subscribes OnPrivacyFinish, which starts the statistics and
 * the ads. RunApp picks the first screen, and LaunchAfterConsent hands the rest of the start-up to
 * AppPreLoad. Messages about the hidden web page are passed on to AppVersionHuawei.
 */
#include "launch/AppScene.h"

#include "app/AudioPlay.h"
#include "app/Common.h"
#include "app/Config.h"
#include "app/Consent.h"
#include "app/Source.h"
#include "app/StoreBuild.h"
#include "dialogs/chooser/CommentViewController.h"
#include "dialogs/chooser/ShareCommon.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "games/GameManager.h"
#include "games/LevelManager.h"
#include "games/ProgressNotice.h"
#include "launch/AppPreLoad.h"
#include "platform/IPInfo.h"
#include "platform/Tongji.h"
#include "platform/ads/AdConfig.h"
#include "platform/ads/AdFacades.h"
#include "platform/ads/AdKitCommon.h"
#include "platform/speech/TTSCommon.h"
#include "platform/version/AppVersion.h"
#include "platform/version/AppVersionHuawei.h"
#include "screens/home/HomeViewController.h"
#include "screens/start/GameSplashViewController.h"
#include "uikit/action/AnimateCommon.h"
#include "uikit/popup/PopUpManager.h"

namespace pintu {
namespace {

void ShowStoreChooser() {
    AppVersion& version = AppVersion::main();
    // The capture refers to the run's AppVersion, not to a local copy, so it still holds when the
    // user chooses after this function has returned.
    CommentViewController::main().Choose(
        {version, [&](const ItemInfo& store) { version.callBackCommentClick(&store); }});
}

}  // namespace

PINTU_COMPONENT(AppScene, AppSceneBase);

void AppScene::Describe(Fields<AppScene>& fields) {
    fields.Message("OnWebViewDidFinish", &AppScene::OnWebViewDidFinish)
        .Message("OnWebViewDidFail", &AppScene::OnWebViewDidFail);
}

void AppScene::BeforeInit() {
    if (Common::isiOS()) AdConfig::main().RequestIDFA();
    // Without consent the lookup ends at once and sends nothing.
    IPInfo::main().StartParserInfo();
}

void AppScene::AddServices() {
    AdKitCommon& ads = object().AddComponent<AdKitCommon>();
    // Given as a function, so that the level is looked up at each call and not fixed here.
    ads.gameLevel = [] { return LevelManager::main().gameLevel(); };
    ads.setShowGameAdInsert = [](bool isShown) { GameManager::main().isShowGameAdInsert = isShown; };
    object().AddComponent<AnimateCommon>();
    object().AddComponent<ShareCommon>();
    object().AddComponent<TTSCommon>();
    object().AddComponent<AudioPlay>();
    object().AddComponent<PopUpManager>();
    object().AddComponent<ProgressNotice>();
    AppVersion::main().showStoreChooser = {*this, ShowStoreChooser};
    Common::privacyFinished().Add({*this, &AppScene::OnPrivacyFinish});
}

void AppScene::RunApp() {
    AppSceneBase::RunApp();
    // A tool's own screen replaces both the splash and the game, but the base class has still run
    // first.
    if (firstScreen) return firstScreen();
    GameSplashViewController& splash = GameSplashViewController::main();
    // These two go straight on to the game, and the splash never becomes the root screen here.
    if (Config::main().APP_FOR_KIDS() || Common::isEditor()) return splash.GotoGame();
    SetRootViewController(splash);
}

void AppScene::LaunchAfterConsent() {
    AppPreLoad::main().RunCheckApp();
}

void AppScene::OnPrivacyFinish() {
    // A flag that the version check sets later in this run starts neither; they wait for the next run.
    if (!StoreBuild::appCheckHasFinished()) return;
    Tongji::Init(Config::main().GetString("APPTONGJI_ID", "0"));
    InitAd();
}

void AppScene::InitAd() {
    AdConfig::main().InitSDK();
    AdVideo::SetType(AdVideo::ADVIDEO_TYPE_REWARD);
    for (const char* source : {Source::QUORL, Source::MOBVISTA, Source::VUNGLE, Source::ADMOB})
        AdVideo::PreLoad(source);
    AdKitCommon::main()->PreInit();
}

void AppScene::OnWebViewDidFinish(const std::string& html) {
    AppVersionHuawei::main().OnWebViewDidFinish(html);
}

void AppScene::OnWebViewDidFail(const std::string& html) {
    AppVersionHuawei::main().OnWebViewDidFail(html);
}

void AppScene::OnApplicationPause(bool isPaused) {
    if (isPaused) return;
    // The first return finds runCount_ at 0 and shows no ad; the second finds 1 and shows one if
    // consent is given. Returns before consent count too, so after one of those the first return
    // with consent already shows an ad.
    if (Consent::isFinish() && runCount_ > 0) HomeViewController::main().ShowAdInternal();
    ++runCount_;
}

}  // namespace pintu
