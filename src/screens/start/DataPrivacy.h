#pragma once

#include "app/Consent.h"
#include "engine/core/RunLocal.h"

namespace pintu {

/// Whether the privacy step is done, and the answer that ends it.
class DataPrivacy : public Consent {
public:
    static DataPrivacy& main() { return RunLocal<DataPrivacy>(); }

    /// Lets go whatever waits for consent, and takes the start-up on. A second call changes nothing.
    static void Proceed();
};

}  // namespace pintu
