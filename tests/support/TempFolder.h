#pragma once

#include "engine/storage/Files.h"

namespace pintu {

/// A new, empty folder that is removed with everything in it when this goes out of scope.
class TempFolder {
public:
    TempFolder();
    ~TempFolder() { files::Remove(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const files::Path& path() const { return path_; }
    /// Writes a file below the folder and answers its path.
    files::Path Write(const std::string& name, std::string_view content) const;

private:
    files::Path path_;
};

/// The folder that the running program was built into: it holds bin/ and content/.
files::Path BuildFolder();

}  // namespace pintu
