#pragma once

#include <string>

#include "engine/core/RunLocal.h"

namespace pintu {

/// Names the root folders of the app's content, and the developer's folders that the desktop tools use.
class ResManager {
public:
    static ResManager& main() { return RunLocal<ResManager>(); }

    static std::string dirGameRes();
    static std::string dirGameData();
    static std::string dirCloudRes();
    /// Plain files may stand in for packaged ones.
    static bool isCloudRes();

    static std::string dirResource();
    static std::string dirScript();
    static std::string dirPlugins();

    static std::string dirProject();
    static std::string dirProduct();
    static std::string dirQuorl();
    static std::string dirProductCommon();
    static std::string dirGameResCommon();
    static std::string dirResourceData();
    static std::string dirResourceDataApp();
    static std::string dirResourceDataGameRes();
    static std::string dirConfigData();
    static std::string dirProjectOutPut();
    /// The root of everything that the store-asset tools write.
    static std::string dirProjectOutPutApp();
    static std::string dirProjectAndroid();
    static std::string dirProjectOutPutQuorlApp();
    static std::string dirProjectIos();
    static std::string dirProjectXcode();
};

/// The tools' name for the same folders.
using Resource = ResManager;

}  // namespace pintu
