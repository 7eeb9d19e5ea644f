#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Pipeline.h"
#include "engine/render/ScenePainter.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureStorage.h"

namespace pintu {
namespace {

/// A buffer as old as this may be brought up to date with the frames since; an older one is drawn whole.
constexpr size_t kRememberedFrames = 4;
/// How far the picture of what lies beneath a lifted drawable is drawn beyond the damage that needs it, in pixels.
constexpr float kBeneathReach = 48;

/// The window pixels that show that part of the screen, where the screen is shown in `shown`.
Rect InWindow(const Rect& part, const Rect& shown, Vector2 screenSize) {
    const Vector2 scale = shown.size() / screenSize;
    // Scaled, a window pixel is filtered from the screen's pixels around it.
    const float margin = scale == Vector2(1) ? 0.f : 2.f;
    const Vector2 low = glm::floor(shown.min() + part.min() * scale - margin);
    const Vector2 high = glm::ceil(shown.min() + part.max() * scale + margin);
    return Rect::FromCorners(low, high).Intersection(shown);
}

}  // namespace

struct Renderer::State {
    /// Made on first use, as that needs the graphics card.
    Pipeline& pipeline() { return madePipeline ? *madePipeline : madePipeline.emplace(); }

    /// A window that shows the screen pixel for pixel, and keeps what is drawn in it, is the screen's target itself.
    /// That spares the copy of each frame, and the memory of a target of its own.
    static bool IsDrawnInWindow(PixelSize size) {
        Display& display = Display::main();
        return display.hasWindow() && display.keepsBuffer() && display.windowSize() == size;
    }

    /// The list to draw in place of `list`, whose items from `lifted` on are lifted: a picture of the items beneath
    /// them, brought up to date where the damage needs it, and those items over it. A frame of a drag then costs a
    /// plain copy of what lies beneath, however costly that was to draw.
    DrawList OverBeneath(const DrawList& list, size_t lifted, const Rect& damage) {
        const PixelSize size(list.area().size());
        if (!beneath.picture || beneath.picture->size() != list.area().size()) {
            beneath = {.picture = Texture::CreateTarget(size.x, size.y, PixelFormat::RGB24)};
        }
        const auto still = std::span(list.footprints()).first(lifted);
        const bool isSame = std::ranges::equal(still, beneath.footprints, std::equal_to(),
                                               &DrawList::Footprint::fingerprint, &DrawList::Footprint::fingerprint);
        if (!isSame || list.background != beneath.background) {
            beneath.footprints.assign(still.begin(), still.end());
            beneath.background = list.background;
            beneath.valid = {};
        }
        if (beneath.valid.Intersection(damage) != damage) {
            // Drawing into the picture costs the rasteriser a pass of its own, so it reaches ahead of the damage, and
            // a piece that wavers in place needs no more of them.
            const Rect reach = Rect::FromCorners(damage.min() - kBeneathReach, damage.max() + kBeneathReach);
            const Rect wanted = (beneath.valid.empty() ? reach : beneath.valid.Union(reach)).Intersection(list.area());
            for (const Rect& part : wanted.Outside(beneath.valid)) {
                pipeline().Draw(list, *beneath.picture, part, lifted);
            }
            beneath.valid = wanted;
        }

        DrawList over(list.area().size());
        over.background = list.background;
        ScenePainter(over).Quad(over.area(), {0, 0, 1, 1}, Color::White(), beneath.picture);
        for (size_t i = lifted; i < list.items().size(); ++i) over.AddCopy(list, i);
        return over;
    }

    void Remember(const Rect& changed, PixelSize windowSize, const Rect& area) {
        presentedWindow = windowSize;
        presentedArea = area;
        recentChanges.insert(recentChanges.begin(), changed);
        if (recentChanges.size() > kRememberedFrames) recentChanges.pop_back();
    }

    /// What lies beneath the lifted items, while there are any.
    struct Beneath {
        TexturePtr picture;
        std::vector<DrawList::Footprint> footprints;
        Color background;
        /// Where the picture shows those items.
        Rect valid;
    };

    std::optional<Pipeline> madePipeline;
    Beneath beneath;
    /// The screen's own target; none while it is drawn in the window.
    TexturePtr screen;
    bool isInWindow = false;
    PixelSize drawnSize{0};
    std::vector<DrawList::Footprint> shown;
    Color shownBackground;
    int64_t framesDrawn = 0;
    /// The part of the screen drawn since it was last shown.
    Rect unshown;
    /// What the window looked like, and the window pixels that changed in each of the last frames, latest first.
    PixelSize presentedWindow{0};
    Rect presentedArea;
    std::vector<Rect> recentChanges;
};

Renderer& Renderer::main() {
    Display::main();  // Made first, so that it ends later.
    return RunLocal<Renderer>();
}

Renderer::Renderer() : state_(std::make_unique<State>()) {}

Renderer::~Renderer() = default;

bool Renderer::RenderScreen() {
    const Screen& screen = Screen::main();
    DrawList list(screen.size());
    ScenePainter(list).PaintScreen(Camera::First());

    const PixelSize size(screen.size());
    const bool isInWindow = State::IsDrawnInWindow(size);
    // A new target holds nothing yet, and a window's buffer after a resize holds nothing known.
    const bool isNewTarget = isInWindow != state_->isInWindow || size != state_->drawnSize ||
                             (isInWindow ? Display::main().bufferAge() == 0 : !state_->screen);
    if (isInWindow) {
        state_->screen.reset();
    } else if (isNewTarget) {
        state_->screen = Texture::CreateTarget(size.x, size.y, PixelFormat::RGB24);
    }
    state_->isInWindow = isInWindow;
    state_->drawnSize = size;
    const Rect damage =
        isNewTarget || list.background != state_->shownBackground ? list.area() : list.DamageSince(state_->shown);
    if (damage.empty()) return false;

    const size_t lifted = list.firstLifted();
    std::optional<DrawList> overBeneath;
    if (lifted > 0 && lifted < list.items().size()) {
        overBeneath = state_->OverBeneath(list, lifted, damage);
    } else {
        state_->beneath = {};
    }
    const DrawList& drawn = overBeneath ? *overBeneath : list;
    isInWindow ? state_->pipeline().DrawInWindow(drawn, size, damage)
               : state_->pipeline().Draw(drawn, *state_->screen, damage);
    state_->unshown = state_->unshown.Union(damage);
    state_->shown = list.footprints();
    state_->shownBackground = list.background;
    ++state_->framesDrawn;
    return true;
}

void Renderer::Present(bool isExposed) {
    Display& display = Display::main();
    if (!display.hasWindow() || (!state_->screen && !state_->isInWindow)) return;
    const PixelSize windowSize = display.windowSize();
    const Rect window{0, 0, static_cast<float>(windowSize.x), static_cast<float>(windowSize.y)};
    const bool isResized = windowSize != state_->presentedWindow;
    if (state_->isInWindow) {
        // What the buffer holds is the frame; only the part to show is left to choose.
        const Rect changed = isExposed || isResized ? window : std::exchange(state_->unshown, {});
        if (changed.empty()) return;
        display.SwapBuffers(changed, isResized);
        state_->Remember(changed, windowSize, window);
        return;
    }
    const Rect shown = display.ShownArea(state_->screen->size());
    Rect changed = InWindow(std::exchange(state_->unshown, {}), shown, state_->screen->size());

    // The buffer lacks what changed in the frames since its pixels were shown.
    const size_t age = static_cast<size_t>(std::max(display.bufferAge(), 0));
    const bool isWhole =
        isExposed || isResized || shown != state_->presentedArea || age == 0 || age > state_->recentChanges.size() + 1;
    Rect drawn = changed;
    for (size_t i = 0; !isWhole && i + 1 < age; ++i) drawn = drawn.Union(state_->recentChanges[i]);
    if (isWhole) drawn = changed = window;
    if (drawn.empty()) return;

    state_->pipeline().Present(*state_->screen, shown, windowSize, drawn);
    display.SwapBuffers(changed, isResized);
    state_->Remember(changed, windowSize, shown);
}

Bitmap Renderer::CaptureScreen() {
    RenderScreen();
    if (state_->screen) return state_->screen->ReadPixels();
    // Drawn in the window, whose buffer holds the frame.
    const PixelSize size = state_->drawnSize;
    Bitmap read(size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, read.pixels.data());
    return read.Converted(PixelFormat::RGB24);
}

void Renderer::RenderCamera(const Camera& camera, const TexturePtr& target) {
    if (!target) return;
    DrawList list(target->size());
    ScenePainter(list).PaintView(camera);
    state_->pipeline().Draw(list, *target, list.area());
}

void Renderer::Blit(const TexturePtr& source, const TexturePtr& target, const Material* material) {
    if (!target) return;
    DrawQuad(target, {0, 0, target->size().x, target->size().y}, {0, 0, 1, 1}, source, material);
}

void Renderer::DrawQuad(const TexturePtr& target, const Rect& area, const Rect& uv, const TexturePtr& source,
                        const Material* material) {
    if (!target) return;
    DrawList list(target->size());
    list.background = Color::Clear();
    ScenePainter(list).Quad(area, uv, Color::White(), source, material);
    state_->pipeline().Draw(list, *target, list.area());
}

void Renderer::Finish() {
    if (state_->madePipeline) glFinish();
}

int64_t Renderer::framesDrawn() const {
    return state_->framesDrawn;
}

}  // namespace pintu
