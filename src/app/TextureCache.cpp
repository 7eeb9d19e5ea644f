/*
 * Looks pictures up by path and loads those not yet held. Plain pictures are kept in the inherited
 * cache, those drawn through a material in dicItemMat_.
 */
#include "app/TextureCache.h"

#include "app/Common.h"
#include "app/FileUtil.h"
#include "app/ImageRes.h"
#include "app/media/LoadTexture.h"
#include "app/media/TextureUtil.h"
#include "engine/core/RunLocal.h"

namespace pintu {

TextureCache& TextureCache::main() {
    return RunLocal<TextureCache>();
}

TexturePtr TextureCache::Load(const std::string& path, bool isCache) {
    if (Common::isBlankString(path)) return nullptr;
    const auto load = [&] {
        if (FileUtil::FileIsExistAsset(path)) return LoadTexture::LoadFromAsset(path);
        // A null result here is what leads on to the plain file.
        const TexturePtr resource = LoadTexture::LoadFromResource(path);
        return resource ? resource : LoadTexture::LoadFromFile(path);
    };
    return isCache ? FindOrLoad(path, load) : load();
}

TexturePtr TextureCache::Load(const std::string& path, const Material& material) {
    // The unfiltered picture stays in the plain cache too. For another material, DeleteItemMat
    // must drop the path first.
    return dicItemMat_.FindOrLoad(path, [&] { return TextureUtil::Filter(Load(path), material); });
}

TexturePtr TextureCache::LoadByKey(const std::string& key) {
    return Load(ImageRes::main().GetImage(key));
}

}  // namespace pintu
