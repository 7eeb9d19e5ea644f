/*
 * Shows the version alert and acts on its answer. ShowUpdateAlert passes a key name and
 * OnUpdateAlertFinished to the alert manager; the handler compares that key and, on Yes, sends the
 * store link through the parent gate.
 */
#include "dialogs/UpdateAlert.h"

#include "app/AppString.h"
#include "app/Common.h"
#include "dialogs/gate/ParentGateViewController.h"
#include "host/HostKit.h"
#include "platform/version/AppVersion.h"
#include "uikit/popup/ViewAlertManager.h"

namespace pintu {
namespace {

constexpr char STR_KEYNAME_VIEWALERT_UPDATE_VERSION[] = "STR_KEYNAME_VIEWALERT_UPDATE_VERSION";

}  // namespace

void OnUpdateAlertFinished(UIViewAlert& alert, bool isYes) {
    // The alert that reports no update carries the same key, so the need for an update is asked
    // again before Yes may open the store.
    if (!isYes || alert.keyName != STR_KEYNAME_VIEWALERT_UPDATE_VERSION || !AppVersion::main().appNeedUpdate()) return;
    const std::string url = AppVersion::main().strUrlAppstore();
    if (Common::isBlankString(url)) return;
    // The link is captured by value, as the gate may run the action after this function has
    // returned.
    ParentGateViewController::main().Guard({AppVersion::main(), [url] { HostKit::OpenURL(url); }});
}

void ShowUpdateAlert() {
    const auto text = UIView::GetTextOfKey;
    const AppVersion& version = AppVersion::main();
    const bool isOutdated = version.appNeedUpdate();
    const char* verdict = version.isVersionChecked() ? AppString::STR_UIVIEWALERT_MSG_NEWEST_VERSION
                                                     : AppString::STR_UIVIEWALERT_MSG_VERSION_UNCHECKED;
    ViewAlertManager& alerts = ViewAlertManager::main();
    alerts.ShowFull(
        text(isOutdated ? AppString::STR_UIVIEWALERT_TITLE_UPDATE_VERSION : AppString::STR_UIVIEWALERT_TITLE_VERSION),
        isOutdated ? version.strUpdateNote() : text(verdict), text(AppString::STR_UIVIEWALERT_YES),
        text(AppString::STR_UIVIEWALERT_NO), isOutdated, STR_KEYNAME_VIEWALERT_UPDATE_VERSION,
        {alerts, OnUpdateAlertFinished}, /*isBackNo=*/true);
}

}  // namespace pintu
