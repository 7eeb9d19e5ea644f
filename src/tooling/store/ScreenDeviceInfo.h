#pragma once

#include <string>
#include <vector>

#include "app/SystemLanguage.h"
#include "engine/core/RunLocal.h"

namespace pintu {

/// One capture target: a device or a special page, at one size and in one language.
struct ScreenShotInfo {
    static constexpr const char* kIcon = "icon";
    static constexpr const char* kAdHome = "adhome";
    static constexpr const char* kCopyRight = "copyright";
    /// Three levels, the level list and the home screen.
    static constexpr int kDevicePages = 5;

    bool isCopyRight() const { return name == kCopyRight; }
    /// The icon, the banner and the copyright page have one page; a device has five screens of the app.
    int pageCount() const { return name == kIcon || name == kAdHome || isCopyRight() ? 1 : kDevicePages; }

    std::string name;
    int width = 0;
    int height = 0;
    SystemLanguage lan = SystemLanguage::Chinese;
    /// Captured directly, rather than made by resizing a main target's capture.
    bool isMain = true;
    int index = 0;
    bool isHd = false;
};

/// The list of everything that the stores ask a picture of.
class ScreenDeviceInfo {
public:
    static ScreenDeviceInfo& main() { return RunLocal<ScreenDeviceInfo>(); }
    ScreenDeviceInfo();

    /// Appends a device's targets; `isBoth` asks for both orientations.
    void CreateDevice(const std::string& name, int w, int h, bool isBoth, bool isMain);

    /// -1 when there is none.
    int FindDeviceByName(std::string_view name) const;
    // Among the main targets, or among the others. The first two answer 0 when there is none; the last two wrap round.
    int GetFirstDevice(bool isMain) const;
    int GetLastDevice(bool isMain) const;
    int GetNextDevice(int index, bool isMain) const;
    int GetPreDevice(int index, bool isMain) const;
    /// The first main target of nearly the same shape.
    const ScreenShotInfo* GetMainDevice(const ScreenShotInfo& target) const;

    std::vector<ScreenShotInfo> listDevice;
};

}  // namespace pintu
