/*
 * Gathers a picture's triangles as items, leaving out what the clip hides, and finds which pixels
 * differ from an earlier picture. Each item gets a footprint at the same index, a hash of its
 * vertices, box, texture and material beside that box, so that two pictures are compared without
 * their vertices.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/TextureStorage.h"

namespace pintu {
namespace {

/// A running hash of plain values.
struct Fingerprint {
    void AddBytes(std::string_view bytes) { value = (value ^ std::hash<std::string_view>()(bytes)) * 0x100000001b3; }
    template <class Plain>
    void Add(const Plain& plain) {
        AddBytes({reinterpret_cast<const char*>(&plain), sizeof plain});
    }
    // Hashing the pointer would miss a new revision of the same texture; no texture counts as 0.
    void Add(const TexturePtr& texture) { Add(texture ? texture->storage().revision : 0); }
    void Add(const Material& material) {
        AddBytes(material.shader());
        for (const auto& [name, uniform] : material.values()) {
            AddBytes(name);
            std::visit([this](const auto& held) { Add(held); }, uniform);
        }
    }

    uint64_t value = 0;
};

Vector2 OnScreen(const DrawList::Vertex& vertex) {
    return Vector2(vertex.position) / vertex.position.w;
}

/// The level of the texture whose pixels are about as dense as the screen's, along the less squeezed edge.
int LevelFor(std::span<const DrawList::Vertex> triangle, Vector2 textureSize) {
    // Texture pixels for one screen pixel; the least distance of 0.01 keeps an edge of no length
    // from dividing by zero.
    const auto density = [&](const DrawList::Vertex& from, const DrawList::Vertex& to) {
        return glm::length((to.uv - from.uv) * textureSize) /
               std::max(glm::distance(OnScreen(from), OnScreen(to)), 0.01f);
    };
    // An edge of 400 texture pixels over 100 on screen gives 4, whose log2 plus 0.1 is 2.1, so
    // level 2; a density of 1.8 gives 0.95 and stays at level 0.
    const float least = std::min(
        {density(triangle[0], triangle[1]), density(triangle[1], triangle[2]), density(triangle[2], triangle[0])});
    // Bilinear filtering alone is sharp and calm up to nearly two texture pixels for one of the screen.
    return least > 1 ? static_cast<int>(std::min(std::log2(least) + 0.1f, 12.f)) : 0;
}

void Include(Rect& area, const Rect& more) {
    area = area.empty() ? more : Rect::FromCorners(glm::min(area.min(), more.min()), glm::max(area.max(), more.max()));
}

}  // namespace

void DrawList::Add(std::span<const Vertex> triangles, TexturePtr texture, const Material* material, const Rect& clip,
                   bool isUprightQuad) {
    if (triangles.size() < 3) return;
    Vector2 min = OnScreen(triangles[0]), max = min;
    for (const Vertex& vertex : triangles) {
        const Vector2 point = OnScreen(vertex);
        // Negated so that a NaN fails too; one vertex with such a w drops the whole batch.
        if (!(vertex.position.w > 0) || !std::isfinite(point.x + point.y)) return;
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    const Rect wholeClip = Rect::FromCorners(glm::round(clip.min()), glm::round(clip.max())).Intersection(area_);
    const Rect box = Rect::FromCorners(glm::floor(min), glm::ceil(max)).Intersection(wholeClip);
    if (box.empty()) return;

    if (material) {
        // The material's own "_MainTex" replaces the texture passed in before the level,
        // fingerprint and opacity are worked out from it.
        for (const auto& [name, value] : material->values()) {
            const auto* own = std::get_if<TexturePtr>(&value);
            if (!own || !*own) continue;
            (*own)->storage().Upload();
            if (name == "_MainTex") texture = *own;
        }
    }
    const int level = texture ? LevelFor(triangles, texture->size()) : 0;
    if (texture) texture->storage().Prepare(level > 0);

    Fingerprint fingerprint;
    fingerprint.AddBytes({reinterpret_cast<const char*>(triangles.data()), triangles.size_bytes()});
    // The same triangles under another clip may show another part, which the box tells apart.
    fingerprint.Add(box);
    fingerprint.Add(texture);
    if (material) fingerprint.Add(*material);
    footprints_.push_back({fingerprint.value, box});

    const bool isOpaque = !material && triangles[0].tint[3] == 255 && (!texture || texture->storage().isOpaque);
    // A pixel is covered when its centre is; the margin allows for the rasteriser's rounding.
    const Rect covered = Rect::FromCorners(glm::ceil(min - 0.4f), glm::floor(max + 0.4f)).Intersection(wholeClip);
    // The vertex count is the item's first index only until its vertices are appended below. An
    // opaque upright quad from 10.3 to 20.7 hides pixels 10 to 20: ceil(9.9) is 10, and
    // floor(21.1) is 21, where the area ends.
    items_.push_back({vertices_.size(), triangles.size(), std::move(texture), level, material, wholeClip, !isOpaque,
                      isOpaque && isUprightQuad ? covered : Rect()});
    vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
}

Rect DrawList::DamageSince(std::span<const Footprint> earlier) const {
    std::span<const Footprint> later = footprints_;
    // Dropping the equal tail keeps an insertion from shifting all that follows: from A B C to A X
    // B C, only X is damage.
    while (!earlier.empty() && !later.empty() && earlier.back().fingerprint == later.back().fingerprint) {
        earlier = earlier.first(earlier.size() - 1);
        later = later.first(later.size() - 1);
    }
    Rect damage;
    for (size_t i = 0; i < std::max(earlier.size(), later.size()); ++i) {
        if (i < earlier.size() && i < later.size() && earlier[i].fingerprint == later[i].fingerprint) continue;
        if (i < earlier.size()) Include(damage, earlier[i].box);
        if (i < later.size()) Include(damage, later[i].box);
    }
    return damage;
}

}  // namespace pintu
