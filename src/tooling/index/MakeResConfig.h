#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/storage/Files.h"

namespace pintu {

/// Writes the index files that give every view template and picture a key: its file name. The editor and the content
/// build both use it, so it is handed its folders and the borders, and reads none of the app's tables itself.
///
/// Every operation answers false when an index could not be written; the others are written all the same.
class MakeResConfig {
public:
    /// The nine-slice border text of a picture's key; blank when it has none.
    using BorderOfKey = std::function<std::string(const std::string& key)>;

    MakeResConfig(files::Path dirResource, std::optional<files::Path> dirCloudRes, BorderOfKey borderOfKey);

    bool MakeConfigPrefabAndImage() const;
    bool MakeConfigPrefab() const;
    bool MakeConfigImage() const;

    /// A missing folder gives an empty index.
    bool ScanPrefabFile(const files::Path& dir, const files::Path& jsonfile) const;
    /// A missing folder gives no index. The resource pack's paths are relative to `dir`, others to the resources.
    bool ScanImageFile(const files::Path& dir, const files::Path& filepathJson, bool isCloudRes) const;

private:
    files::Path dirResource_;
    std::optional<files::Path> dirCloudRes_;
    BorderOfKey borderOfKey_;
};

}  // namespace pintu
