/*
 * Decides whether the privacy screen can be skipped: one stored, platform, channel or screenshot
 * condition is enough.
 */
#include "app/Consent.h"

#include "app/Common.h"
#include "app/Config.h"
#include "app/Device.h"
#include "app/Source.h"

namespace pintu {

bool Consent::isFinish() {
    return Common::GetBool(KEY_DISABLE_UIPRIVACY) || Common::isiOS() || Config::main().channel() == Source::GP ||
           Device::main().isScreenShot;
}

}  // namespace pintu
