/*
 * Starts a Driver in this process with a fixed seed; the folder must outlive it, as the game's
 * data lies there.
 */
#include "bench/BareGame.h"

namespace pintu::bench {

Driver BareGame(const TempFolder& folder, const std::string& services) {
    RunOptions options;
    options.size = PixelSize(1080, 1920);
    options.dataFolder = folder.path();
    options.settings.Set("services", services);
    LaunchOptions launch{.seed = 1};
    launch.firstScreen = [] {};
    return Driver(options, launch);
}

}  // namespace pintu::bench
