#pragma once

#include <string>

#include "support/Driver.h"
#include "support/TempFolder.h"

namespace pintu::bench {

/// The game in this process at 1080 x 1920, with its services at that address and no screen of its own.
Driver BareGame(const TempFolder& folder, const std::string& services = "");

}  // namespace pintu::bench
