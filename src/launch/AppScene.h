#pragma once

#include <functional>

#include "uikit/AppSceneBase.h"

namespace pintu {

/// The root of the start scene, and the one class that knows every floor: it adds the services and picks the first
/// screen.
class AppScene : public AppSceneBase {
public:
    static void Describe(Fields<AppScene>& fields);

    void RunApp() override;
    void LaunchAfterConsent() override;

    /// A desktop tool's own first screen.
    std::function<void()> firstScreen;

protected:
    void BeforeInit() override;
    void AddServices() override;
    void OnApplicationPause(bool isPaused) override;

private:
    void OnPrivacyFinish();
    void InitAd();
    void OnWebViewDidFinish(const std::string& html);
    void OnWebViewDidFail(const std::string& html);

    /// How often the app has come back from the background.
    int runCount_ = 0;
};

}  // namespace pintu
