#pragma once

#include <string>

namespace pintu {

/// Lets the user choose or take a photo through the host.
class SysImageLib {
public:
    static SysImageLib& main();

    /// Names the object, and its message, that get the path of the picture. Nothing is sent when none was picked.
    void SetObjectInfo(const std::string& objName, const std::string& objMethod);
    void OpenImage();
    void OpenCamera();
};

}  // namespace pintu
