#pragma once

#include "engine/time/Task.h"
#include "platform/ads/AdKitCommon.h"
#include "screens/home/UIHomeBase.h"
#include "uikit/ScreenController.h"

namespace pintu {

/// The home page. It shows the home view of the app's type, and asks for the start ad once per run.
class HomeViewController : public PageController<UIHomeBase> {
public:
    static HomeViewController& main() { return RunLocal<HomeViewController>(); }
    HomeViewController();

    void ViewDidLoad() override;
    void CreateUI() override;
    /// The start ad, which is also shown on each return from the background.
    void ShowAdInternal();
    /// Logs what the location check would decide.
    Task<> TestIPInfo();

    /// How often the view was built in this run.
    int runCount = 0;

private:
    void ShowAdInsert();
    void OnAdKitCallBack(AdKitCommon::AdType adType, AdKitCommon::AdStatus status, const std::string& str);
};

}  // namespace pintu
