#include "tooling/icons/PictureFiles.h"

#include "app/Common.h"
#include "app/media/LoadTexture.h"
#include "app/media/TextureUtil.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace pintu {

std::vector<std::string> ListPictureFiles(const std::string& folder) {
    std::vector<std::string> pictures;
    for (const files::Path& file : files::List(folder)) {
        if (file.extension() == ".png" || file.extension() == ".jpg") pictures.push_back(file);
    }
    return pictures;
}

TexturePtr LoadPictureFile(const std::string& path) {
    TexturePtr picture = LoadTexture::LoadFromFile(path);
    if (!picture) LOG_ERROR("{} cannot be read as a picture and is left as it is", path);
    return picture;
}

TexturePtr FitInto(const TexturePtr& picture, Vector2 box) {
    // Without it, rounding in the scale could cut the side that is meant to fill the box a pixel short.
    constexpr float kRounding = 0.001f;
    const Vector2 size = picture->size();
    const PixelSize fitted = glm::max(size * Common::GetBestFitScale(size.x, size.y, box.x, box.y) + kRounding, 1.f);
    return TextureUtil::ConvertSize(picture, fitted.x, fitted.y, picture->format());
}

}  // namespace pintu
