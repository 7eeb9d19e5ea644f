/*
 * Answers both questions from the platform, the package and the stored flag, asking afresh on each
 * call.
 */
#include "app/StoreBuild.h"

#include "app/Common.h"
#include "app/Config.h"
#include "app/Device.h"
#include "app/Source.h"
#include "engine/core/Log.h"

namespace pintu {

bool StoreBuild::appCheckHasFinished() {
    if (Common::isEditor()) return true;
    if (Common::isMonoPlayer()) return false;
    // On these Android channels the stored flag is not consulted.
    if (Common::isAndroid() && Config::main().IsChannelAnyOf({Source::TAPTAP, Source::game4399, Source::oppo})) {
        return true;
    }
    const bool isFinished = Common::GetBool(STRING_KEY_APP_CHECK_FINISHED);
    LOG_DEBUG("appCheckHasFinished:ret={}", isFinished);
    return isFinished;
}

bool StoreBuild::appForPad() {
    const std::string package = Common::GetAppPackage();
    // Both are needed: ".ipad" does not contain ".pad".
    if (Contains(package, ".pad") || Contains(package, ".ipad")) return true;
    // Lower-cased first, so "HD" in the name counts as well.
    if (Common::isWinUWP() && Contains(ToLower(Common::GetAppName()), "hd")) return true;
    return Device::main().isDeveloperMode() && Device::main().isLandscape();
}

}  // namespace pintu
