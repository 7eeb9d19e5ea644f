#include "games/RatePrompt.h"

#include "app/AppCommon.h"
#include "app/AppString.h"
#include "app/Common.h"
#include "app/StoreBuild.h"
#include "dialogs/gate/ParentGateViewController.h"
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
    // Asking is pointless while Yes would have no page to open.
    if (Common::isBlankString(AppVersion::main().strUrlComment())) return;
    const int64_t lastDay = Preferences::main().GetInt(AppString::STR_KEY_COMMENT_LAST_TIME);
    if (std::abs(Common::GetDayIndexOfUse() - lastDay) < AppCommon::USER_COMMENT_DAY_STEP()) return;

    ShowGameAlert("USERCOMMENT", true, STR_KEYNAME_VIEWALERT_COMMENT, {*this, &RatePrompt::OnAnswered});
}

void RatePrompt::OnAnswered(bool isYes) {
    // Either answer is left alone for a few days, so that No does not bring the question back at the next game.
    Preferences::main().SetInt(AppString::STR_KEY_COMMENT_LAST_TIME, Common::GetDayIndexOfUse());
    if (!isYes) return;
    // The player has agreed only once the page opens: a child who cannot pass the gate is asked again later.
    ParentGateViewController::main().Guard({*this, [] {
                                                const std::string url = AppVersion::main().strUrlComment();
                                                if (Common::isBlankString(url)) return;
                                                Common::SetBool(AgreedKey(), true);
                                                HostKit::OpenURL(url);
                                            }});
}

}  // namespace pintu
