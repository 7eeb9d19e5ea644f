#pragma once

#include <string>

namespace pintu {

/// Whether this build uses the downloadable resource pack, and where the pack and the game resources lie.
class PackFolders {
public:
    static bool enable();
    /// The pack's own files.
    static std::string rootPath();
    /// The root of all game data.
    static std::string rootPathGameRes();
};

}  // namespace pintu
