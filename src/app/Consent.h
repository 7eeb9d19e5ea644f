#pragma once

namespace pintu {

/// The stored answer to the privacy screen.
class Consent {
public:
    static constexpr const char* KEY_DISABLE_UIPRIVACY = "KEY_DISABLE_UIPRIVACY";

    /// Consent is given, or is not needed on this channel or in screenshot mode.
    static bool isFinish();
};

}  // namespace pintu
