/*
 * Passes a texture's calls on to its Storage, which holds the size, the format and the pixels.
 */
#include "engine/render/Texture.h"

#include "engine/core/RunLocal.h"
#include "engine/render/TextureStorage.h"

namespace pintu {

TexturePtr Texture::Create(Bitmap bitmap) {
    return std::make_shared<Texture>(std::move(bitmap));
}

TexturePtr Texture::CreateTarget(int width, int height, PixelFormat format) {
    // The pixels stay empty, which the upload takes as the sign to clear the texture. A side of 0
    // or less becomes 1.
    Bitmap shape;
    shape.width = std::max(width, 1);
    shape.height = std::max(height, 1);
    shape.format = format;
    return Create(std::move(shape));
}

// Storage adds to this ledger as it takes content and subtracts as it releases it.
size_t Texture::bytesInUse() {
    return RunLocal<Storage::SharedLedger>().ledger->bytes;
}

Texture::Texture(Bitmap bitmap) : storage_(std::make_unique<Storage>(std::move(bitmap))) {}

Texture::~Texture() = default;

int Texture::width() const {
    return storage_->bitmap.width;
}

int Texture::height() const {
    return storage_->bitmap.height;
}

PixelFormat Texture::format() const {
    return storage_->bitmap.format;
}

Bitmap Texture::ReadPixels() const {
    return storage_->Read();
}

void Texture::SetPixels(Bitmap bitmap) {
    storage_->Replace(std::move(bitmap));
}

}  // namespace pintu
