#pragma once

#include "engine/core/RunLocal.h"

namespace pintu {

/// Requests that any view may raise; the scene root serves and clears them in its next frame.
struct AppSceneUtil {
    static AppSceneUtil& main() { return RunLocal<AppSceneUtil>(); }

    bool isNeedLayout = false;
    bool isNeedUpdateLanguage = false;
};

}  // namespace pintu
