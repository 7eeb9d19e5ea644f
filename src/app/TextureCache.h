#pragma once

#include "app/PathCache.h"
#include "engine/render/Material.h"

namespace pintu {

/// Loads each picture once per run, from a packaged file, else a built-in resource, else a plain file.
class TextureCache : public PathCache<TexturePtr> {
public:
    static TextureCache& main();

    /// None for a blank path or a missing picture. Without `isCache` it is loaded anew and not kept.
    TexturePtr Load(const std::string& path, bool isCache = true);
    /// The picture as drawn through the material. One copy is kept for a path, whatever the material.
    TexturePtr Load(const std::string& path, const Material& material);
    /// The picture that the image table names.
    TexturePtr LoadByKey(const std::string& key);
    TexturePtr LoadImageKey(const std::string& key) { return LoadByKey(key); }

    void DeleteItemMat(const std::string& key) { dicItemMat_.DeleteItem(key); }
    void DestoryAllItemMat() { dicItemMat_.DestoryAllItem(); }

private:
    PathCache<TexturePtr> dicItemMat_;
};

}  // namespace pintu
