#include "engine/render/TextureStorage.h"

#include <GLES3/gl3.h>

#include "engine/core/RunLocal.h"
#include "engine/render/Display.h"
#include "engine/render/PremultipliedAlpha.h"

namespace pintu {
namespace {

/// Buttons and icons are often shown small. Their levels are made here when they are first drawn small, since the
/// driver would first compile shaders for that, which delays the first screen; one first drawn at its size or larger
/// spares them, and has them made by the driver if it is ever drawn small. Each level made here is a texture of its
/// own, without levels, which a software rasteriser reads with the shaders that it has compiled for all the others;
/// read from a chain of levels, home's buttons took 0.2 MB more of compiled shaders.
constexpr int kLargestIcon = 384;

Bitmap Halved(const Bitmap& whole) {
    Bitmap half(std::max(whole.width / 2, 1), std::max(whole.height / 2, 1));
    const size_t right = whole.width > 1 ? 4 : 0, above = whole.height > 1 ? whole.width * 4 : 0;
    uint8_t* to = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const uint8_t* from = &whole.pixels[y * 2 * above + x * 2 * right];
            for (int part = 0; part < 4; ++part, ++from) {
                *to++ = (from[0] + from[right] + from[above] + from[above + right] + 2) / 4;
            }
        }
    }
    return half;
}

int LevelCount(const Bitmap& bitmap) {
    int count = 1;
    for (int side = std::max(bitmap.width, bitmap.height); side > 1; side /= 2) ++count;
    return count;
}

void UploadOneLevel(const Bitmap& level) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 level.pixels.data());
}

/// The smaller levels of the bound texture, each into a texture of its own; answers their names, the largest first.
std::vector<unsigned> UploadSmallerLevels(Bitmap level) {
    std::vector<unsigned> names(LevelCount(level) - 1);
    glGenTextures(static_cast<GLsizei>(names.size()), names.data());
    for (const unsigned name : names) {
        level = Halved(level);
        glBindTexture(GL_TEXTURE_2D, name);
        UploadOneLevel(level);
    }
    return names;
}

}  // namespace

Texture::Storage::Storage(Bitmap content) : ledger_(RunLocal<SharedLedger>().ledger) {
    Replace(std::move(content));
}

Texture::Storage::~Storage() {
    Release();
}

void Texture::Storage::Release() {
    if (!context_.expired()) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &name_);
        glDeleteTextures(static_cast<GLsizei>(smallerLevels_.size()), smallerLevels_.data());
    }
    smallerLevels_.clear();
    context_.reset();
    name_ = framebuffer_ = 0;
    level_ = 0;
    ledger_->bytes -= bytes_;
}

void Texture::Storage::Replace(Bitmap content) {
    Release();
    bitmap = std::move(content);
    isPremultiplied_ = isWantedSmall_ = false;
    bytes_ = static_cast<size_t>(bitmap.width) * bitmap.height * bitmap.bytesPerPixel();
    ledger_->bytes += bytes_;
    MarkChanged();
}

void Texture::Storage::MarkChanged() {
    revision = ++ledger_->lastRevision;
    isOpaque = bitmap.format == PixelFormat::RGB24;
    hasLevels_ = false;
}

void Texture::Storage::Prepare(bool isDrawnSmall) {
    if (!context_.expired()) return;
    // Any other goes at once, so that its pixels leave main memory before the next texture's arrive there.
    if (!MayHaveLevelsMadeHere()) return Upload(isDrawnSmall);
    isWantedSmall_ |= isDrawnSmall;
    if (!std::exchange(isPremultiplied_, true)) isOpaque = Premultiply(bitmap);
}

bool Texture::Storage::MayHaveLevelsMadeHere() const {
    // Halving an odd side would shift the picture; sides in eighths stay exact for the levels that matter.
    return bitmap.format == PixelFormat::RGBA32 && !bitmap.pixels.empty() &&
           std::max(bitmap.width, bitmap.height) <= kLargestIcon && bitmap.width % 8 == 0 && bitmap.height % 8 == 0;
}

void Texture::Storage::Upload(bool isDrawnSmall) {
    if (!context_.expired()) return;
    isDrawnSmall |= isWantedSmall_;
    context_ = Display::main().Context();
    framebuffer_ = 0;
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    const bool hasPixels = !bitmap.pixels.empty();
    GLenum layout = GL_RGB, stored = GL_RGB8;
    if (bitmap.format == PixelFormat::RGBA32) {
        layout = GL_RGBA;
        stored = GL_RGBA8;
        if (!std::exchange(isPremultiplied_, true)) isOpaque = hasPixels && Premultiply(bitmap);
    } else if (bitmap.format == PixelFormat::Alpha8) {
        layout = GL_RED;
        stored = GL_R8;
        for (const GLenum part : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, part, GL_RED);
        }
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (isDrawnSmall && MayHaveLevelsMadeHere()) {
        UploadOneLevel(bitmap);
        smallerLevels_ = UploadSmallerLevels(bitmap);
        glBindTexture(GL_TEXTURE_2D, name_);
        hasLevels_ = true;
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, stored, std::max(bitmap.width, 1), std::max(bitmap.height, 1), 0, layout,
                     GL_UNSIGNED_BYTE, hasPixels ? bitmap.pixels.data() : nullptr);
    }
    bitmap.pixels = std::vector<uint8_t>();
    if (hasPixels) return;
    AttachFramebuffer();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Texture::Storage::BindForReading(int level) {
    Upload(level > 0);
    if (level > 0 && hasLevels_ && !smallerLevels_.empty()) {
        glBindTexture(GL_TEXTURE_2D, smallerLevels_[std::min<size_t>(level, smallerLevels_.size()) - 1]);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, name_);
    if (level > 0 && !std::exchange(hasLevels_, true)) {
        // Levels of our own that the picture has since left behind give way to the driver's.
        glDeleteTextures(static_cast<GLsizei>(smallerLevels_.size()), smallerLevels_.data());
        smallerLevels_.clear();
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    if (level == std::exchange(level_, level)) return;
    // One fixed level spares a software rasteriser from choosing and mixing levels for every pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, level > 0 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, level);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LOD, level);
}

void Texture::Storage::BindAsTarget() {
    Upload();
    AttachFramebuffer();
}

void Texture::Storage::FillUnused(PixelSize corner, const Bitmap& coverage) {
    BindForReading();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, coverage.width, coverage.height, GL_RED, GL_UNSIGNED_BYTE,
                    coverage.pixels.data());
    hasLevels_ = false;
}

void Texture::Storage::AttachFramebuffer() {
    const bool isNew = framebuffer_ == 0;
    if (isNew) glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
}

Bitmap Texture::Storage::Read() {
    if (!bitmap.pixels.empty()) {
        Bitmap read = bitmap;
        if (isPremultiplied_) Unpremultiply(read);
        return read;
    }
    if (context_.expired()) return Bitmap(bitmap.width, bitmap.height, bitmap.format);
    Bitmap read(bitmap.width, bitmap.height);
    AttachFramebuffer();
    glReadPixels(0, 0, read.width, read.height, GL_RGBA, GL_UNSIGNED_BYTE, read.pixels.data());
    if (bitmap.format == PixelFormat::RGBA32) {
        Unpremultiply(read);
        return read;
    }
    if (bitmap.format == PixelFormat::Alpha8) {
        for (size_t i = 0; i < read.pixels.size(); i += 4) read.pixels[i + 3] = read.pixels[i];
    }
    return read.Converted(bitmap.format);
}

}  // namespace pintu
