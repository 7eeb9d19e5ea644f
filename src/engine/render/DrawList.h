#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/Material.h"

namespace pintu {

/// Everything that one picture consists of, in drawing order and in the target's pixels.
class DrawList {
public:
    struct Vertex {
        /// Pixels, before the division by w.
        Vector4 position;
        Vector2 uv;
        /// Premultiplied.
        std::array<uint8_t, 4> tint;
    };
    /// Enough of an item to tell later whether and where it changed.
    struct Footprint {
        uint64_t fingerprint;
        Rect box;
    };
    /// Triangles that share one look.
    /// The texture level of an item whose texture's pixels each land on one of the screen's, to be read unfiltered.
    static constexpr int kPixelExact = -1;

    struct Item {
        size_t firstVertex, vertexCount;
        TexturePtr texture;
        /// Or `kPixelExact`.
        int textureLevel;
        const Material* material;
        Rect clip;
        bool needsBlending;
        /// What it hides entirely; empty for most.
        Rect hides;
        /// Drawn for a `WorldDrawable::isLifted`.
        bool isLifted = false;
    };

    explicit DrawList(Vector2 size) : area_{0, 0, size.x, size.y} {}

    /// Adds the triangles, unless none of them can be seen. `isUprightQuad` says that they fill their box.
    void Add(std::span<const Vertex> triangles, TexturePtr texture, const Material* material, const Rect& clip,
             bool isUprightQuad, bool isLifted = false);
    /// Adds a copy of another list's item, which keeps its look and its footprint.
    void AddCopy(const DrawList& other, size_t item);
    /// The first item that is lifted, or the count of items.
    size_t firstLifted() const;
    /// The whole pixels in which this picture may differ from an earlier one of the same size and background.
    Rect DamageSince(std::span<const Footprint> earlier) const;

    const Rect& area() const { return area_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Item>& items() const { return items_; }
    /// One for each item.
    const std::vector<Footprint>& footprints() const { return footprints_; }

    Color background = Color::Black();

private:
    Rect area_;
    std::vector<Vertex> vertices_;
    std::vector<Item> items_;
    std::vector<Footprint> footprints_;
};

}  // namespace pintu
