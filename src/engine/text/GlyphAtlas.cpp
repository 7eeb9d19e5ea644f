#include "engine/text/GlyphAtlas.h"

#include "engine/render/TextureStorage.h"

namespace pintu {
namespace {

constexpr int kPageSide = 1024;
constexpr int kMostPages = 12;
/// Each glyph owns this much clear space all round; its quad takes in half, so that filtered edges fade out.
constexpr int kMargin = 2;

}  // namespace

const Glyph* GlyphAtlas::Find(uint64_t key) const {
    const auto found = glyphs_.find(key);
    return found == glyphs_.end() ? nullptr : &found->second;
}

const Glyph& GlyphAtlas::Add(uint64_t key, const Bitmap& coverage, PixelSize corner) {
    const PixelSize size(coverage.width, coverage.height);
    if (coverage.pixels.empty() || std::max(size.x, size.y) + 2 * kMargin > kPageSide) return glyphs_[key];
    const PixelSize place = Reserve(size + 2 * kMargin) + kMargin;
    page_->storage().FillUnused(place, coverage);
    const auto grown = [size](PixelSize min, float unit) {
        return Rect::FromCorners(Vector2(min - kMargin / 2) / unit, Vector2(min + size + kMargin / 2) / unit);
    };
    return glyphs_[key] = {page_, grown(place, kPageSide), grown(corner, 1)};
}

PixelSize GlyphAtlas::Reserve(PixelSize size) {
    if (cursor_.x + size.x > kPageSide) cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0)};
    if (!page_ || cursor_.y + size.y > kPageSide) {
        if (++pageCount_ > kMostPages) {
            glyphs_.clear();
            pageCount_ = 1;
        }
        page_ = Texture::CreateTarget(kPageSide, kPageSide, PixelFormat::Alpha8);
        cursor_ = {0, 0};
        rowHeight_ = 0;
    }
    rowHeight_ = std::max(rowHeight_, size.y);
    return std::exchange(cursor_, {cursor_.x + size.x, cursor_.y});
}

}  // namespace pintu
