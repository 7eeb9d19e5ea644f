#pragma once

#include "app/RunOptions.h"
#include "support/TempFolder.h"

namespace pintu {

/// A private copy of an edition's content, which a test may change. It is made of links, so it costs next to nothing.
class EditedContent {
public:
    /// Points the options at the copy.
    explicit EditedContent(RunOptions& options) : edition_(folder_.path() / options.edition) {
        files::CreateFolders(edition_);
        const files::Path shipped = options.folders().content;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped)) {
            const files::Path copy = edition_ / entry.path().lexically_relative(shipped);
            if (entry.is_directory()) {
                files::CreateFolders(copy);
            } else {
                std::filesystem::create_symlink(entry.path(), copy);
            }
        }
        options.contentFolder = folder_.path();
    }

    // Paths begin with "Resources/" or "Packaged/".
    void Remove(const std::string& path) const { files::Remove(edition_ / path); }
    void Write(const std::string& path, std::string_view content) const {
        Remove(path);
        files::WriteAtomically(edition_ / path, content);
    }

private:
    TempFolder folder_;
    files::Path edition_;
};

}  // namespace pintu
