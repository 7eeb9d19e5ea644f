#pragma once

namespace pintu {

/// The two facts about the published build that nearly every screen asks for. Neither answer is cached.
class StoreBuild {
public:
    static constexpr const char* STRING_KEY_APP_CHECK_FINISHED = "app_check_finished";

    /// The store-review flag: the app has passed the store's review.
    static bool appCheckHasFinished();
    /// This is the landscape build for tablets.
    static bool appForPad();
};

}  // namespace pintu
