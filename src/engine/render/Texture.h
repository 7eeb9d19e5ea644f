#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

namespace pintu {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture that can be drawn, and drawn into. It goes to the graphics card when it is first needed there, keeps no
/// second copy, and is freed with its last user. Main thread only.
class Texture {
public:
    static TexturePtr Create(Bitmap bitmap);
    /// A clear texture to render into.
    static TexturePtr CreateTarget(int width, int height, PixelFormat format = PixelFormat::RGBA32);
    /// The bytes that all textures take together.
    static size_t bytesInUse();

    explicit Texture(Bitmap bitmap);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const;
    int height() const;
    Vector2 size() const { return {width(), height()}; }
    PixelFormat format() const;

    Bitmap ReadPixels() const;
    /// Replaces the content, size and format included.
    void SetPixels(Bitmap bitmap);

    /// The renderer's side of a texture.
    struct Storage;
    Storage& storage() const { return *storage_; }

private:
    std::unique_ptr<Storage> storage_;
};

/// A whole texture as something to show, centred, with an optional nine-slice border in pixels: left, bottom, right,
/// top.
struct Sprite {
    TexturePtr texture;
    Vector4 border{0};

    explicit operator bool() const { return texture != nullptr; }
};

}  // namespace pintu
