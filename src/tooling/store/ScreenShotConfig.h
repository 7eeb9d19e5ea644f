#pragma once

#include "tooling/store/ScreenDeviceInfo.h"
#include "uikit/UIViewController.h"

namespace pintu {

/// Says which screen each page of a capture target shows.
class ScreenShotConfig {
public:
    /// The page's controller, made ready: a jigsaw has its level set, and a special page knows its target.
    static UIViewController& GetPage(const ScreenShotInfo& target, int page);
    /// The pages of a device; the special pages have one.
    static constexpr int GetTotalPage() { return ScreenShotInfo::kDevicePages; }
};

}  // namespace pintu
