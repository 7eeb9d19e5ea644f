#pragma once

#include "engine/core/Handle.h"

namespace pintu {

/// Asks for a review in the store when a game opens, every few days after each answer, until the player has agreed
/// for this version. There is no asking while the build has no review page to open.
class RatePrompt : public Tracked {
public:
    static constexpr char STR_KEYNAME_VIEWALERT_COMMENT[] = "STR_KEYNAME_VIEWALERT_COMMENT";

    static RatePrompt& main();

    /// Does nothing when it is not the time to ask.
    void ShowUserComment();

private:
    void OnAnswered(bool isYes);
};

}  // namespace pintu
