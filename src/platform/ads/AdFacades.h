#pragma once

#include <string>

namespace pintu {

// The host's kinds of ad. These only pass calls on: AdKitCommon decides when to make them and hears the replies.
// An operation with an empty body is one that the host kit has no use for.

/// The strip at the bottom of a game.
struct AdBanner {
    static void InitAd(const std::string& source);
    static void ShowAd(bool isShow);
    static void SetScreenSize(int /*width*/, int /*height*/) {}
    static void SetScreenOffset(int /*x*/, int /*y*/) {}
};

/// The full-screen ad between two levels.
struct AdInsert {
    static void SetObjectInfo(const std::string& /*objName*/) {}
    static void InitAd(const std::string& source);
    static void ShowAd();
};

/// An ad that the app frames itself.
struct AdNative {
    static void SetObjectInfo(const std::string& objName, const std::string& objMethod);
    static void InitAd(const std::string& source);
    static void ShowAd();
    static void ShowSplash(const std::string& /*source*/) {}
    static void OnClickAd();
};

/// The ad at the start of the app; to the host it is a native one.
using AdSplash = AdNative;

/// The operations that the ads which grant a reward have in common.
template <class Ad>
struct RewardAd {
    static void SetObjectInfo(const std::string& objName, const std::string& objMethod);
    static void SetType(int type);
    static void InitAd(const std::string& source);
    static void PreLoad(const std::string& source);
    static void ShowAd();
    static void OnClickAd();
};

/// A video to watch.
struct AdVideo : RewardAd<AdVideo> {
    static constexpr const char* JAVA_CLASS_AD = "com.talvex.common.AdVideoCommon";
    static constexpr int ADVIDEO_TYPE_REWARD = 1;

    static void InitAd(const std::string& source);
    /// Whether the host has a network that can really play a video. A host without one grants each video at once.
    static bool CanShow();
};

/// A list of offers.
struct AdOfferWall : RewardAd<AdOfferWall> {
    static constexpr const char* JAVA_CLASS_AD = "com.talvex.common.AdOfferWallCommon";
};

}  // namespace pintu
