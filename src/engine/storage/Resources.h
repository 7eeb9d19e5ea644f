#pragma once

#include <optional>
#include <string_view>

#include "engine/storage/Files.h"

namespace pintu {

/// The built-in resources: files below one folder, addressed by their path without the extension.
class Resources {
public:
    enum class Kind { Any, Text, Picture, Sound, Template, Font, Shader };

    static Resources& main();

    const files::Path& root() const { return root_; }
    void SetRoot(files::Path root) { root_ = std::move(root); }

    /// The file that holds a resource of that kind, when there is one.
    std::optional<files::Path> Find(std::string_view path, Kind kind) const;
    std::optional<Bytes> Read(std::string_view path, Kind kind) const;

private:
    files::Path root_;
};

}  // namespace pintu
