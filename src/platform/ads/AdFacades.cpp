/*
 * Turns the app's ad operations into host calls, with one host class for each kind of ad.
 * Preparing a banner, an interstitial or a video also places the fallback cursor on the chosen
 * source, so that a later failure continues from there. Native ads and offer walls leave the
 * cursors alone.
 */
#include "platform/ads/AdFacades.h"

#include "host/HostKit.h"
#include "platform/ads/AdConfig.h"

namespace pintu {
namespace {

constexpr HostClass kBanner("com.talvex.common.AdBannerCommon");
constexpr HostClass kInsert("com.talvex.common.AdInsertCommon");
constexpr HostClass kNative("com.talvex.common.AdNativeCommon");

}  // namespace

void AdBanner::InitAd(const std::string& source) {
    // The cursor moves before the host hears of the source, so a failure reply finds it in place.
    AdConfig::main().InitPriority(source, AdConfigParser::SOURCE_TYPE_BANNER);
    kBanner.Call("adBanner_setAd", source);
}

void AdBanner::ShowAd(bool isShow) {
    kBanner.Call("adBanner_show", isShow, 0);
}

void AdInsert::InitAd(const std::string& source) {
    AdConfig::main().InitPriority(source, AdConfigParser::SOURCE_TYPE_INSERT);
    kInsert.Call("adIndsert_setAd", source);
}

void AdInsert::ShowAd() {
    kInsert.Call("adIndsert_show");
}

void AdNative::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    kNative.Call("adNative_SetObjectInfo", objName, objMethod);
}

void AdNative::InitAd(const std::string& source) {
    kNative.Call("adNative_setAd", source);
}

void AdNative::ShowAd() {
    kNative.Call("adNative_show");
}

void AdNative::OnClickAd() {
    kNative.Call("adNative_onClick");
}

template <class Ad>
void RewardAd<Ad>::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    // The host class comes from the constant of the derived type, which lets one body serve both
    // reward ads.
    HostClass(Ad::JAVA_CLASS_AD).Call("setObjectInfo", objName, objMethod);
}

template <class Ad>
void RewardAd<Ad>::SetType(int type) {
    HostClass(Ad::JAVA_CLASS_AD).Call("setType", type);
}

template <class Ad>
void RewardAd<Ad>::InitAd(const std::string& source) {
    HostClass(Ad::JAVA_CLASS_AD).Call("setAd", source);
}

template <class Ad>
void RewardAd<Ad>::PreLoad(const std::string& source) {
    HostClass(Ad::JAVA_CLASS_AD).Call("PreLoad", source);
}

template <class Ad>
void RewardAd<Ad>::ShowAd() {
    HostClass(Ad::JAVA_CLASS_AD).Call("show");
}

template <class Ad>
void RewardAd<Ad>::OnClickAd() {
    HostClass(Ad::JAVA_CLASS_AD).Call("onClick");
}

// The template bodies are visible only in this source file, so a further reward ad needs its own
// line here or its calls won't link.
template struct RewardAd<AdVideo>;
template struct RewardAd<AdOfferWall>;

void AdVideo::InitAd(const std::string& source) {
    AdConfig::main().InitPriority(source, AdConfigParser::SOURCE_TYPE_VIDEO);
    // The qualified name reaches the shared version that this method hides; a bare InitAd would
    // call itself without end.
    RewardAd::InitAd(source);
}

bool AdVideo::CanShow() {
    return HostClass(JAVA_CLASS_AD).Call<bool>("canShow");
}

}  // namespace pintu
