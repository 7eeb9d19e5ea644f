#include "engine/text/GlyphAtlas.h"

#include "engine/render/TextureStorage.h"

namespace pintu {
namespace {

/// The text of a first screen fits in one page of this side; a larger glyph gets a page of the largest side.
constexpr int kPageSide = 512;
constexpr int kLargestPageSide = 1024;
/// Past this, the atlas starts afresh.
constexpr size_t kMostBytes = 12 * kLargestPageSide * kLargestPageSide;
/// Each glyph owns this much clear space all round; its quad takes in half, so that filtered edges fade out.
constexpr int kMargin = 2;

}  // namespace

const Glyph* GlyphAtlas::Find(uint64_t key) const {
    const auto found = glyphs_.find(key);
    return found == glyphs_.end() ? nullptr : &found->second;
}

const Glyph& GlyphAtlas::Add(uint64_t key, const Bitmap& coverage, PixelSize corner) {
    const PixelSize size(coverage.width, coverage.height);
    if (coverage.pixels.empty() || std::max(size.x, size.y) + 2 * kMargin > kLargestPageSide) return glyphs_[key];
    const PixelSize place = Reserve(size + 2 * kMargin) + kMargin;
    page_->storage().FillUnused(place, coverage);
    const auto grown = [size](PixelSize min, float unit) {
        return Rect::FromCorners(Vector2(min - kMargin / 2) / unit, Vector2(min + size + kMargin / 2) / unit);
    };
    return glyphs_[key] = {page_, grown(place, static_cast<float>(page_->width())), grown(corner, 1)};
}

PixelSize GlyphAtlas::Reserve(PixelSize size) {
    const int side = page_ ? page_->width() : 0;
    if (cursor_.x + size.x > side) cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0)};
    if (!page_ || cursor_.y + size.y > side || size.x > side) {
        const int newSide = std::max(size.x, size.y) > kPageSide ? kLargestPageSide : kPageSide;
        const size_t bytes = static_cast<size_t>(newSide) * newSide;
        if ((pageBytes_ += bytes) > kMostBytes) {
            glyphs_.clear();
            pageBytes_ = bytes;
        }
        page_ = Texture::CreateTarget(newSide, newSide, PixelFormat::Alpha8);
        cursor_ = {0, 0};
        rowHeight_ = 0;
    }
    rowHeight_ = std::max(rowHeight_, size.y);
    return std::exchange(cursor_, {cursor_.x + size.x, cursor_.y});
}

}  // namespace pintu
