/*
 * Opens yes/no alerts through PopUpManager and routes the answer back to the caller's callback.
 * ShowFull stores the settings that belong to one question and hands the texts to Show, whose fill
 * step copies everything into the alert and remembers it in `ui`. ShowBtnNo and Hide then act on
 * that remembered alert.
 */
#include "uikit/popup/ViewAlertManager.h"

#include <utility>

#include "app/PrefabCache.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "uikit/popup/PopUpManager.h"

namespace pintu {
namespace {

constexpr const char* kPrefabAlert = "Prefab/UIKit/UIViewAlert/UIViewAlert";

}  // namespace

ViewAlertManager& ViewAlertManager::main() {
    return RunLocal<ViewAlertManager>();
}

void ViewAlertManager::OnFirstUse() {
    uiPrefab = PrefabCache::main().Load<UIViewAlert>(kPrefabAlert);
}

// The members are set before Show, because its fill step reads the name and the No button's state
// from them when it runs.
void ViewAlertManager::ShowFull(const std::string& title, const std::string& msg, const std::string& yes,
                                const std::string& no, bool isShowBtnNo, const std::string& name,
                                UIViewAlert::Finished onFinished, bool isBackNo) {
    keyName = name;
    callback = std::move(onFinished);
    isShowBtnNo_ = isShowBtnNo;
    isBackNo_ = isBackNo;
    Show(title, msg, yes, no);
}

void ViewAlertManager::Show(const std::string& title, const std::string& msg, const std::string& yes,
                            const std::string& no) {
    // Only the ShowFull that comes just before lets Back answer.
    const auto fill = [=, this, isBackNo = std::exchange(isBackNo_, false)](UIViewAlert& alert) {
        LOG_DEBUG("UIViewAlert Open ");
        ui = &alert;
        alert.keyName = keyName;
        alert.isBackNo = isBackNo;
        alert.SetText(title, msg, yes, no);
        alert.ShowBtnNo(isShowBtnNo_);
        alert.callback = {*this, &ViewAlertManager::OnUIViewAlertFinished};
    };
    const auto noteClose = [](UIViewPop&) { LOG_DEBUG("UIViewAlert Close "); };
    PopUpManager::main()->Show<UIViewAlert>(kPrefabAlert, {*this, fill}, {*this, noteClose});
}

void ViewAlertManager::ShowBtnNo(bool isShow) {
    // Changes just the alert on screen; `isShowBtnNo_` keeps the value of the last ShowFull for
    // the next one.
    if (ui) ui->ShowBtnNo(isShow);
}

void ViewAlertManager::Hide() {
    // `ui` is emptied before Close, so a second Hide finds no alert.
    if (UIViewAlert* alert = std::exchange(ui, nullptr)) alert->Close();
}

}  // namespace pintu
