#pragma once

#include <string>

#include "app/PackFolders.h"
#include "engine/time/Task.h"

namespace pintu {

/// Finds out whether the downloadable resource pack is missing or out of date.
class CloudRes : public PackFolders {
public:
    static CloudRes& main();

    /// Sets `isNeedShow`. It is false when the web version cannot be learned within a few seconds.
    Task<> CheckNeedShow();
    /// Sets both versions.
    Task<> CheckVersion();
    std::string GetResLocalVersion() const;
    /// Empty when the version file cannot be fetched or read.
    static Task<std::string> StartParserResWebVersion(std::string url);
    static std::string ParserJsonVersion(std::string_view json);

    std::string resVersionWeb;
    std::string resVersionLocal;
    /// Whether the start-up must go through the resource-pack screen.
    bool isNeedShow = false;
};

}  // namespace pintu
