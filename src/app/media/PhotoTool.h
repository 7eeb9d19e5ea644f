#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace pintu {

class Object;

/// Photographs one world object, with what lies below it and nothing else, from a camera of its own.
class PhotoTool {
public:
    /// 500 x 500 RGB24, which is also saved as `savePath`. None for no object.
    static TexturePtr TakePhotoTexture2D(Object* obj, const std::string& savePath);
    static Sprite TakePhotoSprite(Object* obj, const std::string& savePath) {
        return {TakePhotoTexture2D(obj, savePath)};
    }
};

}  // namespace pintu
