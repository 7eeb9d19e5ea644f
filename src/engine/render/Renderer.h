#pragma once

#include <memory>

#include "engine/render/Material.h"

namespace pintu {

class Camera;

/// The one renderer, for the window, the tests and the tools. It draws the world and then the canvases into a target of
/// its own, and only where they differ from what the target already shows.
class Renderer {
public:
    static Renderer& main();
    Renderer();
    ~Renderer();

    /// Brings the screen's target up to date; false when nothing had changed.
    bool RenderScreen();
    /// Shows the screen's target in the window: the part drawn since it was last shown, or all of it when the window
    /// has lost what it showed (`isExposed`) or its buffer does not keep it.
    void Present(bool isExposed = false);
    /// The screen as it is now, RGB24.
    Bitmap CaptureScreen();
    /// Draws what the camera sees (the world, and the canvases rendered through it) over its background colour.
    void RenderCamera(const Camera& camera, const TexturePtr& target);
    /// Replaces all of `target` by `source`, stretched, through the material when one is given.
    void Blit(const TexturePtr& source, const TexturePtr& target, const Material* material = nullptr);
    /// Replaces `target` by one quad over `area` of its pixels on clear, showing `uv` of `source` through the material,
    /// as the screen would show it there: a picture of something that is costly to draw, made once.
    void DrawQuad(const TexturePtr& target, const Rect& area, const Rect& uv, const TexturePtr& source,
                  const Material* material);
    /// Waits until everything asked for has been drawn.
    void Finish();

    /// How many times RenderScreen has drawn.
    int64_t framesDrawn() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace pintu
