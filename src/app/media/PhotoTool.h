#pragma once

#include "engine/render/Texture.h"

namespace pintu {

class Object;

/// Photographs one world object, with what lies below it and nothing else, from a camera of its own. The object fills
/// half the photo's height or width, whichever it reaches first, with a margin round it.
class PhotoTool {
public:
    /// 500 x 500 RGB24, which is also saved as "Screenshot.png" in the app's data folder. None for no object.
    static TexturePtr TakePhotoTexture2D(Object* obj);
    static Sprite TakePhotoSprite(Object* obj) { return {TakePhotoTexture2D(obj)}; }
};

}  // namespace pintu
