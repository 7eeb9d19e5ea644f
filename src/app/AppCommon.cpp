/*
 * Works out the shared values that depend on the run, the screen or the settings.
 */
#include "app/AppCommon.h"

#include <fmt/core.h>

#include "app/Common.h"
#include "app/Device.h"
#include "app/Settings.h"
#include "app/Source.h"
#include "app/StoreBuild.h"

namespace pintu {

namespace {

struct ReviewPrompt {
    int dayStep = 2;
};

}  // namespace

int& AppCommon::USER_COMMENT_DAY_STEP() {
    return RunLocal<ReviewPrompt>().dayStep;
}

float AppCommon::scaleBase() {
    // In landscape a width of 1024 gives 1024 / 2048 = 0.5; in portrait 768 / 1536 gives the same.
    return Screen::main().size().x / (Device::main().isLandscape() ? 2048.f : 1536.f);
}

std::string AppCommon::urlAdConfig() {
    const std::string& base = Settings::main().adConfigUrl;
    if (Common::isBlankString(base)) return {};
    // Whatever is neither Android nor UWP gets the iOS name.
    const char* system = Common::isAndroid() ? Source::ANDROID : Common::isWinUWP() ? Source::WIN : Source::IOS;
    return fmt::format("{}{}/{}/adconfig/ad_config_{}{}.json", base, Common::appType(), Common::appKeyName(), system,
                       StoreBuild::appForPad() ? "_hd" : "");
}

}  // namespace pintu
