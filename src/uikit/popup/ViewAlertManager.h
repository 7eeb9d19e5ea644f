#pragma once

#include "engine/scene/Prefab.h"
#include "uikit/popup/UIViewAlert.h"

namespace pintu {

/// Asks the user yes/no questions. The name, the callback and the No button are those of the last ShowFull.
class ViewAlertManager : public Tracked {
public:
    static ViewAlertManager& main();
    /// Loads the alert's template as the manager is made, so that the first question opens without a load.
    void OnFirstUse();

    /// With `isBackNo` the Back key answers No; else the alert swallows it.
    void ShowFull(const std::string& title, const std::string& msg, const std::string& yes, const std::string& no,
                  bool isShowBtnNo, const std::string& name, UIViewAlert::Finished onFinished = {},
                  bool isBackNo = false);
    void Show(const std::string& title, const std::string& msg, const std::string& yes, const std::string& no);
    void ShowBtnNo(bool isShow);
    void Hide();

    /// The alert's template; none when it is missing.
    PrefabPtr uiPrefab;
    /// The alert opened last.
    Handle<UIViewAlert> ui;
    std::string keyName;
    UIViewAlert::Finished callback;

private:
    void OnUIViewAlertFinished(UIViewAlert& alert, bool isYes) { callback(alert, isYes); }

    bool isShowBtnNo_ = false;
    bool isBackNo_ = false;
};

}  // namespace pintu
