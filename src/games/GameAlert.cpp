/*
 * Looks up an alert's texts by topic, shows it and passes on the answer.
 */
#include "games/GameAlert.h"

#include "app/Language.h"
#include "uikit/popup/ViewAlertManager.h"

namespace pintu {

void ShowGameAlert(const std::string& topic, bool hasNo, const std::string& keyName, Callback<bool> onAnswered) {
    const auto text = [&](const std::string& part) {
        return Language::main().GetString("STR_UIVIEWALERT_" + part + "_" + topic);
    };
    ViewAlertManager& alerts = ViewAlertManager::main();
    // Holds copies, as the answer may come after this function has returned; answers for another
    // keyName are ignored.
    const auto forward = [keyName, onAnswered](UIViewAlert& alert, bool isYes) {
        if (alert.keyName == keyName) onAnswered(isYes);
    };
    alerts.ShowFull(text("TITLE"), text("MSG"), text("YES"), hasNo ? text("NO") : "no", hasNo, keyName,
                    {alerts, forward});
}

}  // namespace pintu
