#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/AppFolders.h"
#include "app/Platform2.h"
#include "app/Settings.h"
#include "engine/Engine.h"
#include "host/desktop/DesktopKit.h"

namespace CLI {
class App;
}

namespace pintu {

/// The account's home folder: HOME, else the account database's entry, as the desktop conventions have it. A HOME
/// that does not begin at the root would change with the folder that a program is started in, so it counts for none.
std::optional<files::Path> HomeFolder();

/// The options that all programs share, and what follows from them.
struct RunOptions {
    /// Reads the command line; `addOwn` declares the program's own options. Answers the exit status when the program
    /// is done already: after --help, --version, or an error, which it has printed; among them a missing home folder,
    /// and a data folder that can never be written to: a file, or on a read-only disk, or forbidden to the account.
    std::optional<int> Parse(int argc, const char* const* argv, const std::string& description,
                             const std::function<void(CLI::App&)>& addOwn = {});

    /// A screen wider than tall means the pad build.
    bool isPad() const { return !size || size->x > size->y; }
    std::string package() const;
    /// Without --data, the data and cache folders follow XDG_DATA_HOME and XDG_CACHE_HOME, or lie in the home folder.
    /// Throws a std::runtime_error when there is no home folder to be found.
    AppFolders folders() const;
    /// Without a window and without a seed.
    EngineOptions engineOptions() const;
    DesktopKitOptions kitOptions() const;

    /// Makes the flags, the settings and the folders those of the run, once its Engine exists, and has a service that
    /// cannot be reached warned of. Throws a std::runtime_error when the edition's content is missing.
    void Apply() const;

    std::string edition = "picture";
    /// None: a landscape window that fits the display.
    std::optional<PixelSize> size;
    /// Empty: the user's data and cache folders.
    files::Path dataFolder;
    /// Holds one folder per edition. Empty: "content" beside the program's folder.
    files::Path contentFolder;
    Settings settings;
    Platform2 flags;
    bool verbose = false;
};

}  // namespace pintu
