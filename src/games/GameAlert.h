#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace pintu {

/// Shows the alert whose texts are "STR_UIVIEWALERT_" + "TITLE_", "MSG_", "YES_" and "NO_" + the topic. The callback
/// hears whether the answer was yes.
void ShowGameAlert(const std::string& topic, bool hasNo, const std::string& keyName, Callback<bool> onAnswered = {});

}  // namespace pintu
