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

    std::optional<Pipeline> madePipeline;
    TexturePtr screen;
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

    const bool isResized = !state_->screen || state_->screen->size() != screen.size();
    if (isResized) state_->screen = Texture::CreateTarget(screen.width(), screen.height(), PixelFormat::RGB24);
    const Rect damage =
        isResized || list.background != state_->shownBackground ? list.area() : list.DamageSince(state_->shown);
    if (damage.empty()) return false;

    state_->pipeline().Draw(list, *state_->screen, damage);
    state_->unshown = state_->unshown.Union(damage);
    state_->shown = list.footprints();
    state_->shownBackground = list.background;
    ++state_->framesDrawn;
    return true;
}

void Renderer::Present(bool isExposed) {
    Display& display = Display::main();
    if (!display.hasWindow() || !state_->screen) return;
    const PixelSize windowSize = display.windowSize();
    const Rect window{0, 0, static_cast<float>(windowSize.x), static_cast<float>(windowSize.y)};
    const Rect shown = display.ShownArea(state_->screen->size());
    Rect changed = InWindow(std::exchange(state_->unshown, {}), shown, state_->screen->size());

    // The buffer lacks what changed in the frames since its pixels were shown.
    const size_t age = static_cast<size_t>(std::max(display.bufferAge(), 0));
    const bool isResized = windowSize != state_->presentedWindow;
    const bool isWhole =
        isExposed || isResized || shown != state_->presentedArea || age == 0 || age > state_->recentChanges.size() + 1;
    Rect drawn = changed;
    for (size_t i = 0; !isWhole && i + 1 < age; ++i) drawn = drawn.Union(state_->recentChanges[i]);
    if (isWhole) drawn = changed = window;
    if (drawn.empty()) return;

    state_->pipeline().Present(*state_->screen, shown, windowSize, drawn);
    display.SwapBuffers(changed, isResized);
    state_->presentedWindow = windowSize;
    state_->presentedArea = shown;
    state_->recentChanges.insert(state_->recentChanges.begin(), changed);
    if (state_->recentChanges.size() > kRememberedFrames) state_->recentChanges.pop_back();
}

Bitmap Renderer::CaptureScreen() {
    RenderScreen();
    return state_->screen->ReadPixels();
}

void Renderer::RenderCamera(const Camera& camera, const TexturePtr& target) {
    if (!target) return;
    DrawList list(target->size());
    ScenePainter(list).PaintView(camera);
    state_->pipeline().Draw(list, *target, list.area());
}

void Renderer::Blit(const TexturePtr& source, const TexturePtr& target, const Material* material) {
    if (!target) return;
    DrawList list(target->size());
    list.background = Color::Clear();
    ScenePainter(list).Quad(list.area(), {0, 0, 1, 1}, Color::White(), source, material);
    state_->pipeline().Draw(list, *target, list.area());
}

void Renderer::Finish() {
    if (state_->madePipeline) glFinish();
}

int64_t Renderer::framesDrawn() const {
    return state_->framesDrawn;
}

}  // namespace pintu
