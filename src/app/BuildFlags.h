#pragma once

#include "engine/core/RunLocal.h"

namespace pintu {

/// Which build this run behaves as. A program sets them once, before the start scene loads.
struct BuildFlags {
    static BuildFlags& main() { return RunLocal<BuildFlags>(); }

    static BuildFlags Android() { return {}; }
    /// The desktop player, in which the store-asset tools run.
    static BuildFlags DesktopPlayer() { return {.isAndroid = false, .isPC = true, .isMonoPlayer = true}; }
    static BuildFlags Editor() { return {.isAndroid = false, .isEditor = true}; }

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
