/*
 * Decides whether the pack is in use and passes the folder questions on to ResManager, whose
 * dirCloudRes asks enable() in turn.
 */
#include "app/PackFolders.h"

#include "app/Common.h"
#include "app/Config.h"
#include "app/Device.h"
#include "app/ResManager.h"
#include "app/Source.h"

namespace pintu {

bool PackFolders::enable() {
    const Config& config = Config::main();
    // Developer mode rules the pack out, even with the right channel and an address.
    return !Device::main().isDeveloperMode() && config.channel() == Source::GP &&
           !Common::BlankString(config.urlCloudRes());
}

std::string PackFolders::rootPath() {
    return ResManager::dirCloudRes();
}

std::string PackFolders::rootPathGameRes() {
    return ResManager::dirGameRes();
}

}  // namespace pintu
