#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace pintu {

/// Makes world objects that show a sprite.
class SpriteUtil {
public:
    static Object& CreateSpriteObj(std::string name, Object* parent = nullptr, Sprite sprite = {}) {
        Object& object = Object::Create(std::move(name), parent);
        object.AddComponent<SpriteRenderer>().sprite = std::move(sprite);
        return object;
    }
};

}  // namespace pintu
