#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace pintu {

/// One JSON file of a layered table.
class ConfigInternalBase {
public:
    /// False when there is no such file; the layer then holds no keys.
    bool Load(const std::string& filePath);
    bool IsHasKey(std::string_view key) const;
    /// The path that a value of this layer stands for; empty when the value is blank.
    std::string ResolvePath(const Json& value) const;

    std::string fileJson;
    /// The layer belongs to the resource pack, and its paths are relative to the pack's folder.
    bool isCloud = false;
    Json rootJson;
};

/// A table made of several files, searched in order, so that an edition overrides a shared key by listing it.
template <class Layer>
class ConfigBase {
public:
    void Load() {
        for (Layer& layer : listItem) layer.Load(layer.fileJson);
    }

    std::vector<Layer> listItem;

protected:
    Layer& AddLayer(std::string file) {
        listItem.emplace_back().fileJson = std::move(file);
        return listItem.back();
    }
};

}  // namespace pintu
