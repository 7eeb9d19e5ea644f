#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/time/Task.h"

namespace pintu {

/// Decides when an ad may be prepared or shown, falls back from network to network, and reports what came of it.
class AdKitCommon : public Component {
public:
    enum class AdType { BANNER, INSERT, NATIVE, VIDEO, Splash };
    enum class AdStatus { FAIL, SUCCESFULL, START, CLOSE };
    using OnAdKitFinishDelegate = Callback<AdType, AdStatus, const std::string&>;

    static constexpr int INSERT_NOAD_DAY = 1;
    static constexpr float BANNER_HEIGHT_SCALE = 1.25f;

    static void Describe(Fields<AdKitCommon>& fields);
    /// The one on the scene root.
    static AdKitCommon* main();

    /// Starts the location check that sets `adinsertNoadDay`.
    void PreInit();
    void InitAdBanner();
    void ShowAdBanner(bool isShow);
    void AdBannerSetScreenOffsetY(float y);
    void InitAdInsert();
    /// `rate` is the chance in percent.
    void ShowAdInsert(int rate);
    /// Asks for an interstitial on every `step`th level of the game host but the first, or always.
    void ShowAdInsertWithStep(int step, bool isAlwasy);
    void InitAdVideo();
    /// The result arrives at `callbackAdVideoFinish`.
    void ShowAdVideo();
    void ShowAdSplash(const std::string& source);
    void ShowAdNativeSplash(const std::string& source);

    // The host's replies.

    /// `str` is "width:height" in screen pixels.
    void AdBannerDidReceiveAd(const std::string& str);
    void AdBannerDidReceiveAdFail(const std::string& adsource);
    void AdBannerDidClick(const std::string& adsource);
    void AdInsertWillShow(const std::string& str);
    void AdInsertDidClose(const std::string& str);
    void AdInsertDidFail(const std::string& adsource);
    void AdSplashDidFail(const std::string& adsource);
    void AdNativeDidFail(const std::string& adsource);
    void AdVideoDidStart(const std::string& str);
    void AdVideoDidFail(const std::string& str);
    void AdVideoDidFinish(const std::string& str);
    /// The same a frame later, passing the host's text on.
    Task<> AdVideoDidFinishMainThread(std::string str);

    // The same, for a host that names the event in an argument.

    void AdBannerCallbackQuorl(const std::string& source, const std::string& method, int w, int h);
    void AdInsertCallbackQuorl(const std::string& source, const std::string& method);
    void AdVideoCallbackQuorl(const std::string& source, const std::string& method);

    bool enableBanner = true;
    bool enableInsert = true;
    /// The first days of use that stay without interstitials on the channel "huawei".
    int adinsertNoadDay = 0;
    /// Hears of everything but videos. Whoever set a slot last is called.
    OnAdKitFinishDelegate callbackFinish;
    OnAdKitFinishDelegate callbackAdVideoFinish;
    /// The game host's side of the stepped interstitial, which the app fills in: the current level, and the note of
    /// whether an interstitial was asked for.
    std::function<int()> gameLevel;
    std::function<void(bool)> setShowGameAdInsert;

protected:
    void OnCreate() override;

private:
    Task<> CheckLocation();
    bool IsInsertHeldBack() const;
    void FinishVideo(const std::string& text);
    void Ignore(const std::string& /*str*/) {}
};

}  // namespace pintu
