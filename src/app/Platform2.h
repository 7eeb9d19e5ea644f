#pragma once

#include "engine/core/RunLocal.h"

namespace pintu {

/// Which build this run behaves as. A program sets them once, before the start scene loads.
struct Platform2 {
    static Platform2& main() { return RunLocal<Platform2>(); }

    static Platform2 Android() { return {}; }
    /// The desktop player, in which the store-asset tools run.
    static Platform2 DesktopPlayer() { return {.isAndroid = false, .isPC = true, .isMonoPlayer = true}; }
    static Platform2 Editor() { return {.isAndroid = false, .isEditor = true}; }

    bool isAndroid = true;
    bool isiOS = false;
    bool isWeb = false;
    bool isPC = false;
    bool isMac = false;
    bool isWin = false;
    bool isWinUWP = false;
    bool isMonoPlayer = false;
    bool isEditor = false;
};

}  // namespace pintu
