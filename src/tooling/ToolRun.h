#pragma once

#include "app/RunOptions.h"

namespace pintu {

/// Turns parsed options into those of a desktop tool: preferences apart from the game's and, unless the settings name
/// another, the developer's resource tree that the build laid out.
void PrepareToolRun(RunOptions& options, Platform2 flags);

/// Whether there is a desktop to open a window on.
bool HasDisplay();

}  // namespace pintu
