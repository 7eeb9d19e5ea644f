#pragma once

#include "uikit/popup/UIViewAlert.h"

namespace pintu {

/// Asks the user yes/no questions. The name, the callback and the No button are those of the last ShowFull.
class ViewAlertManager : public Tracked {
public:
    static ViewAlertManager& main();

    void ShowFull(const std::string& title, const std::string& msg, const std::string& yes, const std::string& no,
                  bool isShowBtnNo, const std::string& name, UIViewAlert::Finished onFinished = {});
    void Show(const std::string& title, const std::string& msg, const std::string& yes, const std::string& no);
    void ShowBtnNo(bool isShow);
    void Hide();

    /// The alert opened last.
    Handle<UIViewAlert> ui;
    std::string keyName;
    UIViewAlert::Finished callback;

private:
    void OnUIViewAlertFinished(UIViewAlert& alert, bool isYes) { callback(alert, isYes); }

    bool isShowBtnNo_ = false;
};

}  // namespace pintu
