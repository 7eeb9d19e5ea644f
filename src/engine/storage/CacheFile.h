#pragma once

#include "engine/storage/Files.h"

namespace pintu::files {

/// WriteAtomically without the wait for the disk, which would hold up a frame. A power cut may leave the file empty,
/// so it is only for what can be fetched again.
bool WriteCacheFile(const Path& path, std::string_view content);

}  // namespace pintu::files
