// The half of AdKitCommon that hears the host.

#include "app/AudioPlay.h"
#include "app/BannerHeights.h"
#include "app/Common.h"
#include "app/MusicBgPlay.h"
#include "app/Source.h"
#include "engine/core/Log.h"
#include "engine/time/Dispatcher.h"
#include "engine/time/Routine.h"
#include "platform/ads/AdConfig.h"
#include "platform/ads/AdFacades.h"
#include "platform/ads/AdKitCommon.h"
#include "uikit/AppSceneBase.h"

namespace pintu {
namespace {

/// Hands a failed ad of that kind to the next source in the configured order, and answers that source; none when no
/// source is left.
template <class Ad, class... Shown>
const AdInfo* ShowNextSource(int kind, Shown... shown) {
    // The cursor, not the host's reply, tells which source has failed. With the order a, b, c and
    // the cursor on a, two failures show b and then c; a third gives none, and the caller reports
    // FAIL.
    const AdInfo* next = AdConfig::main().GetNextPriority(kind);
    if (!next) return nullptr;
    // InitAd looks the source up again and sets the cursor to it. As a source stands only once in
    // an order, that is the same place, and the chain can't jump back.
    Ad::InitAd(next->source);
    Ad::ShowAd(shown...);
    return next;
}

}  // namespace

void AdKitCommon::AdBannerDidReceiveAd(const std::string& str) {
    const size_t colon = str.find(':');
    if (colon == std::string::npos) return;
    // "320:50" gives 50, which scales to 62.5 and is cut to 62. A negative height counts as 0, and
    // text without a colon was dropped above without a callback.
    const int reported = std::max(Common::String2Int(str.substr(colon + 1)), 0);
    const float height = std::trunc(reported * BANNER_HEIGHT_SCALE);
    LOG_DEBUG("AdBannerDidReceiveAd::w={} h={}", Common::String2Int(str.substr(0, colon)), height);

    // Stored before the listener and the layout run, so that both can read the new height. The
    // listener gets the host's unscaled text.
    BannerHeights::main().heightAdPixels = height;
    callbackFinish(AdType::BANNER, AdStatus::SUCCESFULL, str);
    AppSceneBase::main()->LayOut();
}

void AdKitCommon::AdBannerDidReceiveAdFail(const std::string& /*adsource*/) {
    // While another source is left the listener hears nothing; FAIL is reported once the order is
    // used up.
    const AdInfo* next = ShowNextSource<AdBanner>(AdConfigParser::SOURCE_TYPE_BANNER, /*isShow=*/true);
    if (!next) return callbackFinish(AdType::BANNER, AdStatus::FAIL, {});
    LOG_DEBUG("AdBannerDidReceiveAdFail AdBanner:InitAd source={}", next->source);
}

void AdKitCommon::AdBannerDidClick(const std::string& adsource) {
    LOG_DEBUG("AdBannerDidClick adsource={}", adsource);
    // The interstitial still has to pass the checks in ShowAdInsert.
    if (adsource == Source::MOBVISTA) ShowAdInsert(100);
}

void AdKitCommon::AdInsertWillShow(const std::string& /*str*/) {
    callbackFinish(AdType::INSERT, AdStatus::START, {});
}

void AdKitCommon::AdInsertDidClose(const std::string& /*str*/) {
    callbackFinish(AdType::INSERT, AdStatus::CLOSE, {});
}

void AdKitCommon::AdInsertDidFail(const std::string& /*adsource*/) {
    if (!ShowNextSource<AdInsert>(AdConfigParser::SOURCE_TYPE_INSERT))
        callbackFinish(AdType::INSERT, AdStatus::FAIL, {});
}

void AdKitCommon::AdSplashDidFail(const std::string& adsource) {
    LOG_DEBUG("AdSplashDidFail adsource={}", adsource);
    // Splash and native failures have no fallback here, so they are reported at once with the
    // source that failed.
    callbackFinish(AdType::Splash, AdStatus::FAIL, adsource);
}

void AdKitCommon::AdNativeDidFail(const std::string& adsource) {
    LOG_DEBUG("AdNativeDidFail adsource={}", adsource);
    callbackFinish(AdType::NATIVE, AdStatus::FAIL, adsource);
}

void AdKitCommon::AdVideoDidStart(const std::string& /*str*/) {
    // There may be no effects player; the listener is told either way.
    if (AudioPlay* effects = AudioPlay::main()) effects->Pause();
    callbackAdVideoFinish(AdType::VIDEO, AdStatus::START, {});
}

void AdKitCommon::AdVideoDidFail(const std::string& /*str*/) {
    if (!ShowNextSource<AdVideo>(AdConfigParser::SOURCE_TYPE_VIDEO)) {
        callbackAdVideoFinish(AdType::VIDEO, AdStatus::FAIL, {});
    }
}

void AdKitCommon::AdVideoDidFinish(const std::string& /*str*/) {
    // The listener is called from the dispatcher rather than from within the host's reply. It gets
    // the fixed text "advideo", not what the host sent.
    Dispatcher::main().Post(*this, [this] { FinishVideo("advideo"); });
}

// The text is taken by value because the routine goes on after its caller has returned, when a
// reference could be dangling.
Task<> AdKitCommon::AdVideoDidFinishMainThread(std::string str) {
    co_await NextFrame();
    FinishVideo(str);
}

void AdKitCommon::FinishVideo(const std::string& text) {
    // Background music resumes before the listener hears, and only if a player exists and music is
    // switched on.
    if (MusicBgPlay::main() && MusicBgPlay::isOn()) MusicBgPlay::main()->PlayMusicBg();
    callbackAdVideoFinish(AdType::VIDEO, AdStatus::SUCCESFULL, text);
}

void AdKitCommon::AdBannerCallbackQuorl(const std::string& source, const std::string& method, int w, int h) {
    LOG_DEBUG("AdBannerCallbackQuorl method={}  w={} h={}", method, w, h);
    // Packs the size into the "width:height" form, so both kinds of host share one parser.
    if (method == "AdDidFinish") AdBannerDidReceiveAd(fmt::format("{}:{}", w, h));
    if (method == "AdDidFail") AdBannerDidReceiveAdFail(source);
}

void AdKitCommon::AdInsertCallbackQuorl(const std::string& source, const std::string& method) {
    // For an interstitial "AdDidFinish" means that it is about to show and is reported as START;
    // for a video the same name reports success.
    if (method == "AdDidFinish") AdInsertWillShow(source);
    if (method == "AdDidFail") AdInsertDidFail(source);
    if (method == "AdDidClose") AdInsertDidClose(source);
}

void AdKitCommon::AdVideoCallbackQuorl(const std::string& source, const std::string& method) {
    if (method == "AdDidFinish") AdVideoDidFinish(source);
    if (method == "AdDidFail") AdVideoDidFail(source);
}

}  // namespace pintu
