#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Shader.h"

namespace pintu {

/// Carries draw lists out on the graphics card, touching as few pixels as it can.
class Pipeline {
public:
    Pipeline();
    ~Pipeline();
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;

    /// Replaces that region of the target by the list's picture, or by that of its first `itemCount` items.
    void Draw(const DrawList& list, const Texture& target, const Rect& region, size_t itemCount = SIZE_MAX);
    /// Replaces that region of the window's buffer by the list's picture, which has the window's size.
    void DrawInWindow(const DrawList& list, PixelSize windowSize, const Rect& region);
    /// Shows the picture in the `shown` part of the window, and black around it, redrawing only `region` of the window.
    void Present(const Texture& picture, const Rect& shown, PixelSize windowSize, const Rect& region);

private:
    void BindWindow();
    void DrawBound(const DrawList& list, Vector2 targetSize, bool isOpaque, const Rect& region,
                   size_t itemCount = SIZE_MAX);
    void DrawBatch(const DrawList::Item& look, size_t vertexCount, Vector2 targetSize, std::span<const Rect> parts);

    TexturePtr white_;
    unsigned vertexBuffer_ = 0;
    std::map<std::string, Shader, std::less<>> shaders_;
};

}  // namespace pintu
