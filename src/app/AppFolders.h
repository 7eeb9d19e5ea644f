#pragma once

#include "engine/core/RunLocal.h"
#include "engine/storage/Files.h"

namespace pintu {

/// Where this run's files lie. All are absolute.
struct AppFolders {
    static AppFolders& main() { return RunLocal<AppFolders>(); }

    /// The edition's content, which holds the next two.
    files::Path content;
    files::Path resources() const { return content / "Resources"; }
    files::Path packaged() const { return content / "Packaged"; }
    /// Preferences and databases.
    files::Path data;
    /// What may be deleted at any time.
    files::Path cache;
};

}  // namespace pintu
