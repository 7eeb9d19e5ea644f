#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Pipeline.h"
#include "engine/render/ScenePainter.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureStorage.h"

namespace pintu {

struct Renderer::State {
    /// Made on first use, as that needs the graphics card.
    Pipeline& pipeline() { return madePipeline ? *madePipeline : madePipeline.emplace(); }

    std::optional<Pipeline> madePipeline;
    TexturePtr screen;
    std::vector<DrawList::Footprint> shown;
    Color shownBackground;
    int64_t framesDrawn = 0;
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
    state_->shown = list.footprints();
    state_->shownBackground = list.background;
    ++state_->framesDrawn;
    return true;
}

void Renderer::Present() {
    Display& display = Display::main();
    if (!display.hasWindow() || !state_->screen) return;
    state_->pipeline().Present(*state_->screen, display.ShownArea(state_->screen->size()), display.windowSize());
    display.SwapBuffers();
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
