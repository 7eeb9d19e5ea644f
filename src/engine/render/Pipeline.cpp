#include "engine/render/Pipeline.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/render/TextureStorage.h"

namespace pintu {
namespace {

using Vertex = DrawList::Vertex;

void SetAttribute(GLuint index, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

void SetScissor(const Rect& area) {
    const glm::ivec4 box(area.x, area.y, area.width, area.height);
    glScissor(box.x, box.y, box.z, box.w);
}

bool LooksAlike(const DrawList::Item& one, const DrawList::Item& other) {
    return one.texture == other.texture && one.textureLevel == other.textureLevel && one.material == other.material &&
           one.clip == other.clip && one.needsBlending == other.needsBlending;
}

/// The parts of an area that no large, opaque one of the items above it hides.
std::vector<Rect> Unhidden(const Rect& area, std::span<const DrawList::Item> above) {
    // Each part costs a draw call, which only a good many pixels pay for.
    constexpr float kFewestPixels = 96 * 96;
    constexpr size_t kMostParts = 64;
    std::vector<Rect> parts{area};
    for (const DrawList::Item& item : above) {
        if (item.hides.empty()) continue;
        for (size_t i = parts.size(); i-- > 0 && parts.size() < kMostParts;) {
            const Rect part = parts[i], hole = part.Intersection(item.hides);
            if (hole.empty() || hole.width * hole.height < kFewestPixels) continue;
            parts.erase(parts.begin() + i);
            for (const Rect& rest : part.Outside(hole)) parts.push_back(rest);
        }
    }
    return parts;
}

}  // namespace

Pipeline::Pipeline() {
    Bitmap white(1, 1);
    white.SetPixel(0, 0, Color::White());
    white_ = Texture::Create(std::move(white));
    white_->storage().Upload();

    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    SetAttribute(0, 4, GL_FLOAT, offsetof(Vertex, position));
    SetAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Pipeline::~Pipeline() {
    glDeleteBuffers(1, &vertexBuffer_);
}

void Pipeline::Draw(const DrawList& list, const Texture& target, const Rect& region, size_t itemCount) {
    target.storage().BindAsTarget();
    DrawBound(list, target.size(), target.format() == PixelFormat::RGB24, region, itemCount);
    target.storage().MarkChanged();
}

void Pipeline::DrawInWindow(const DrawList& list, PixelSize windowSize, const Rect& region) {
    BindWindow();
    DrawBound(list, Vector2(windowSize), true, region);
}

void Pipeline::BindWindow() {
    // A software driver looks at the window's size only as its framebuffer is bound anew. After a resize it would
    // otherwise go on drawing at the old size: cut off at the top, and with a black band below.
    white_->storage().BindAsTarget();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Pipeline::DrawBound(const DrawList& list, Vector2 targetSize, bool isOpaque, const Rect& region,
                         size_t itemCount) {
    const auto items = std::span(list.items()).first(std::min(itemCount, list.items().size()));
    // All before the first draw, as they were listed: their copies in main memory then leave it before the driver
    // takes memory for drawing, which would otherwise lie between them and stay.
    for (const DrawList::Item& item : items) {
        if (item.texture) item.texture->storage().Upload(item.textureLevel > 0);
    }
    size_t next = items.size();
    bool isCovered = false;
    while (next > 0 && !isCovered) isCovered = items[--next].hides.Intersection(region) == region;

    glViewport(0, 0, static_cast<GLsizei>(targetSize.x), static_cast<GLsizei>(targetSize.y));
    glEnable(GL_SCISSOR_TEST);
    if (!isCovered) {
        const Color& color = list.background;
        const float alpha = isOpaque ? 1 : color.a;
        SetScissor(region);
        glClearColor(color.r * alpha, color.g * alpha, color.b * alpha, alpha);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    glBufferData(GL_ARRAY_BUFFER, std::span(list.vertices()).size_bytes(), list.vertices().data(), GL_STREAM_DRAW);
    const auto isSeen = [&](size_t index) { return !list.footprints()[index].box.Intersection(region).empty(); };
    while (next < items.size()) {
        const DrawList::Item& first = items[next];
        if (!isSeen(next++)) continue;
        size_t vertexCount = first.vertexCount;
        Rect box = list.footprints()[next - 1].box;
        for (; next < items.size() && LooksAlike(first, items[next]); ++next) {
            vertexCount += items[next].vertexCount;
            box = box.Union(list.footprints()[next].box);
        }
        DrawBatch(first, vertexCount, targetSize, Unhidden(box.Intersection(region), items.subspan(next)));
    }
    glDisable(GL_SCISSOR_TEST);
}

void Pipeline::Present(const Texture& picture, const Rect& shown, PixelSize windowSize, const Rect& region) {
    BindWindow();
    glViewport(0, 0, windowSize.x, windowSize.y);
    glEnable(GL_SCISSOR_TEST);
    SetScissor(region);
    if (shown.Intersection(region) != region) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // A quad rather than glBlitFramebuffer: a software rasteriser spends a tenth of a second preparing its first copy
    // between framebuffers, but has the plain shader ready.
    const Vector2 min = shown.min(), max = shown.max();
    const std::array<uint8_t, 4> white{255, 255, 255, 255};
    const std::array<Vertex, 6> quad{{{{min.x, min.y, 0, 1}, {0, 0}, white},
                                      {{max.x, min.y, 0, 1}, {1, 0}, white},
                                      {{max.x, max.y, 0, 1}, {1, 1}, white},
                                      {{min.x, min.y, 0, 1}, {0, 0}, white},
                                      {{max.x, max.y, 0, 1}, {1, 1}, white},
                                      {{min.x, max.y, 0, 1}, {0, 1}, white}}};
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad.data(), GL_STREAM_DRAW);
    shaders_.try_emplace("", "").first->second.Use(Vector2(windowSize), nullptr, *white_);
    picture.storage().BindForReading();
    glDisable(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, 0, quad.size());
    glDisable(GL_SCISSOR_TEST);
}

void Pipeline::DrawBatch(const DrawList::Item& look, size_t vertexCount, Vector2 targetSize,
                         std::span<const Rect> parts) {
    const std::string name = look.material ? look.material->shader() : "";
    shaders_.try_emplace(name, name).first->second.Use(targetSize, look.material, *white_);
    (look.texture ? look.texture : white_)->storage().BindForReading(look.textureLevel);
    look.needsBlending ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    for (const Rect& part : parts) {
        SetScissor(part);
        glDrawArrays(GL_TRIANGLES, look.firstVertex, vertexCount);
    }
}

}  // namespace pintu
