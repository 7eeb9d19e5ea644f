#pragma once

#include <unordered_map>

#include "engine/render/Texture.h"

namespace pintu {

/// A character's picture. A blank character has no page.
struct Glyph {
    TexturePtr page;
    Rect uv;
    /// In pixels from the pen on the baseline.
    Rect box;
};

/// Packs the pictures of characters into a few shared textures, and starts afresh when they have become many.
class GlyphAtlas {
public:
    const Glyph* Find(uint64_t key) const;
    /// `corner` is where the coverage's lower left lies from the pen.
    const Glyph& Add(uint64_t key, const Bitmap& coverage, PixelSize corner);

private:
    PixelSize Reserve(PixelSize size);

    std::unordered_map<uint64_t, Glyph> glyphs_;
    TexturePtr page_;
    /// Of the pages made since the atlas last started afresh.
    size_t pageBytes_ = 0;
    PixelSize cursor_{0};
    int rowHeight_ = 0;
};

}  // namespace pintu
