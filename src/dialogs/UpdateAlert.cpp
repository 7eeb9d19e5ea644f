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
    if (!isYes || alert.keyName != STR_KEYNAME_VIEWALERT_UPDATE_VERSION || !AppVersion::main().appNeedUpdate()) return;
    const std::string url = AppVersion::main().strUrlAppstore();
    if (Common::isBlankString(url)) return;
    ParentGateViewController::main().Guard({AppVersion::main(), [url] { HostKit::OpenURL(url); }});
}

void ShowUpdateAlert(bool mayDecline) {
    const auto text = UIView::GetTextOfKey;
    const AppVersion& version = AppVersion::main();
    const bool isOutdated = version.appNeedUpdate();
    ViewAlertManager& alerts = ViewAlertManager::main();
    alerts.ShowFull(text(AppString::STR_UIVIEWALERT_TITLE_UPDATE_VERSION),
                    isOutdated ? version.strUpdateNote() : text(AppString::STR_UIVIEWALERT_MSG_NEWEST_VERSION),
                    text(AppString::STR_UIVIEWALERT_YES), text(AppString::STR_UIVIEWALERT_NO), isOutdated && mayDecline,
                    STR_KEYNAME_VIEWALERT_UPDATE_VERSION, {alerts, OnUpdateAlertFinished});
}

}  // namespace pintu
