#include "games/RatePrompt.h"

#include "app/AppCommon.h"
#include "app/AppString.h"
#include "app/Common.h"
#include "app/StoreBuild.h"
#include "engine/core/RunLocal.h"
#include "engine/storage/Preferences.h"
#include "games/GameAlert.h"
#include "host/HostKit.h"
#include "platform/version/AppVersion.h"

namespace pintu {
namespace {

std::string AgreedKey() {
    return AppString::STR_KEY_COMMENT_VERSION + Common::GetAppVersion();
}

}  // namespace

RatePrompt& RatePrompt::main() {
    return RunLocal<RatePrompt>();
}

void RatePrompt::ShowUserComment() {
    if (Common::isEditor() || !StoreBuild::appCheckHasFinished() || Common::GetBool(AgreedKey())) return;
    const int64_t lastDay = Preferences::main().GetInt(AppString::STR_KEY_COMMENT_LAST_TIME);
    if (std::abs(Common::GetDayIndexOfUse() - lastDay) < AppCommon::USER_COMMENT_DAY_STEP()) return;

    ShowGameAlert("USERCOMMENT", true, STR_KEYNAME_VIEWALERT_COMMENT, {*this, &RatePrompt::OnAnswered});
}

void RatePrompt::OnAnswered(bool isYes) {
    const std::string url = AppVersion::main().strUrlComment();
    if (!isYes || Common::isBlankString(url)) return;
    Common::SetBool(AgreedKey(), true);
    Preferences::main().SetInt(AppString::STR_KEY_COMMENT_LAST_TIME, Common::GetDayIndexOfUse());
    HostKit::OpenURL(url);
}

}  // namespace pintu
