/*
 * Gathers the scene's world drawables and canvases, then paints them through Quad and Triangles
 * into the draw list. Collect fills `world_` and `canvases_`, which nothing empties, so a painter
 * serves for one PaintScreen or PaintView. Before a drawable paints, `state_` is set to its
 * transform, clip and alpha; the painting calls read it from there. Add turns what they are given
 * into pixel positions and premultiplied colours.
 */
#include "engine/render/ScenePainter.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

#include "engine/core/Faults.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

namespace pintu {
namespace {

template <class T>
T* Enabled(const Object& object) {
    T* component = object.GetComponent<T>();
    return component && component->enabled ? component : nullptr;
}

bool IsSeenThrough(const Canvas& canvas, const Camera& camera) {
    return canvas.renderMode == Canvas::RenderMode::ScreenSpaceCamera && canvas.worldCamera.get() == &camera;
}

Matrix Scaling(Vector2 factor) {
    return glm::scale(Matrix(1), Vector3(factor, 1));
}

Matrix Translation(Vector2 offset) {
    return glm::translate(Matrix(1), Vector3(offset, 0));
}

}  // namespace

// Canvases that belong to another camera, or to none, are painted after the view. Without a
// camera, Collect gathers no world drawables and every enabled canvas is painted here.
void ScenePainter::PaintScreen(const Camera* camera) {
    Collect(Scene::main().root(), Matrix(1), camera);
    if (camera) PaintCollected(*camera);
    for (const Canvas* canvas : canvases_) {
        if (!camera || !IsSeenThrough(*canvas, *camera)) PaintCanvas(*canvas);
    }
}

void ScenePainter::PaintView(const Camera& camera) {
    Collect(Scene::main().root(), Matrix(1), &camera);
    PaintCollected(camera);
}

// The walk stops at a canvas, whose children are left to PaintGraphics; a disabled canvas thus
// hides all below it. The layer is checked for each object by itself, so children of an object on
// another layer are still visited.
void ScenePainter::Collect(const Object& object, const Matrix& toWorld, const Camera* camera) {
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        if (canvas->enabled) canvases_.push_back(canvas);
        return;
    }
    if (camera && (camera->onlyLayer.empty() || camera->onlyLayer == object.layer)) {
        for (const auto& component : object.components()) {
            auto* drawable = dynamic_cast<WorldDrawable*>(component.get());
            if (drawable && drawable->enabled) world_.push_back({drawable, toWorld});
        }
    }
    for (size_t i = 0; i < object.childCount(); ++i) {
        const Object& child = object.child(i);
        if (child.activeSelf()) Collect(child, toWorld * child.localToParent(), camera);
    }
}

void ScenePainter::PaintCollected(const Camera& camera) {
    list_.background = camera.backgroundColor;
    for (const Canvas* canvas : canvases_) {
        if (IsSeenThrough(*canvas, camera)) PaintCanvas(*canvas);
    }
    const Vector2 size = list_.area().size();
    // Read from right to left: the projection gives -1 to 1, the shift 0 to 2, and the scaling
    // pixels. On a target 800 wide, 0 becomes 1 and then 400. The shift is multiplied by w, so it
    // also holds under perspective.
    const Matrix worldToPixels = Scaling(size / 2.f) * Translation(Vector2(1)) * camera.ViewProjection(size.x / size.y);
    // Add drops the depth, so order alone decides what covers what: the largest z is painted
    // first, and equal ones keep their order in the scene.
    std::ranges::stable_sort(world_, std::greater(), [](const Placed& placed) { return placed.toWorld[3].z; });
    for (const Placed& placed : world_) {
        state_ = {
            .toPixels = worldToPixels * placed.toWorld, .clip = list_.area(), .isLifted = placed.drawable->isLifted};
        Faults::Guard([&] { placed.drawable->Paint(*this); });
    }
}

void ScenePainter::PaintCanvas(const Canvas& canvas) {
    // The target may differ in size from the screen: a 1280 wide screen in a 640 wide target is
    // drawn at half scale.
    const Matrix screenToPixels = Scaling(list_.area().size() / Screen::main().size());
    PaintGraphics(canvas.object(), {.toPixels = screenToPixels * canvas.object().localToWorld(), .clip = list_.area()});
}

// `state` is a copy, so what an object changes reaches its descendants but not its siblings. Group
// alphas multiply: 0.5 within 0.5 gives 0.25.
void ScenePainter::PaintGraphics(const Object& object, State state) {
    if (const auto* group = Enabled<CanvasGroup>(object)) state.alpha *= group->alpha;
    if (const UiRect* rect = object.rect()) {
        if (const auto* button = Enabled<Button>(object); button && button->drawScale() != 1) {
            // Scaling about the centre keeps the button in place: one from 0 to 100 at a scale of
            // 0.9 spans 5 to 95. It comes before the clip is worked out, so that the clip shrinks
            // along.
            const Vector2 center = rect->frame().center();
            state.toPixels *= Translation(center) * Scaling(Vector2(button->drawScale())) * Translation(-center);
            state.pressScale *= button->drawScale();
        }
        // A scroll view clips even while it is disabled; a Clip has to be enabled.
        if (Enabled<Clip>(object) || object.GetComponent<ScrollView>()) {
            state.clip = state.clip.Intersection(rect->frame().Transformed(state.toPixels));
        }
    }
    // The whole subtree is skipped, as a product with zero stays zero and an intersection with an
    // empty clip stays empty.
    if (state.alpha <= 0 || state.clip.empty()) return;

    // Has to be set before the components paint, and is overwritten by the children; they inherit
    // from the local `state` instead.
    state_ = state;
    for (const auto& component : object.components()) {
        auto* drawable = dynamic_cast<Drawable*>(component.get());
        if (drawable && drawable->enabled) Faults::Guard([&] { drawable->Paint(*this); });
    }
    for (size_t i = 0; i < object.childCount(); ++i) {
        const Object& child = object.child(i);
        if (!child.activeSelf()) continue;
        State inherited = state;
        inherited.toPixels *= child.localToParent();
        PaintGraphics(child, inherited);
    }
}

void ScenePainter::Quad(const Rect& area, const Rect& uv, Color tint, const TexturePtr& texture,
                        const Material* material) {
    if (area.empty()) return;
    static constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
    const Vector2 min = area.min(), max = area.max();
    const Vector3 corners[] = {{min, 0}, {max.x, min.y, 0}, {max, 0}, {min.x, max.y, 0}};
    const Vector2 uvCorners[] = {uv.min(), {uv.max().x, uv.y}, uv.max(), {uv.x, uv.max().y}};
    Add(corners, uvCorners, kIndices, tint, texture, material, isUpright());
}

void ScenePainter::Triangles(std::span<const Vector3> vertices, std::span<const Vector2> uv,
                             std::span<const int> indices, Color tint, const TexturePtr& texture,
                             const Material* material) {
    // Indices that make no whole triangle are dropped: of 8, the first 6 are used.
    Add(vertices, uv, indices.first(indices.size() / 3 * 3), tint, texture, material, false);
}

void ScenePainter::Add(std::span<const Vector3> vertices, std::span<const Vector2> uv, std::span<const int> indices,
                       Color tint, const TexturePtr& texture, const Material* material, bool isUprightQuad) {
    const float alpha = std::min(tint.a * state_.alpha, 1.f);
    // Written this way round so that a NaN alpha is turned away too.
    if (!(alpha > 0)) return;
    // Colour is clamped first and then multiplied by alpha: a tint of (1, 0.5, 0) at alpha 0.5
    // gives the bytes 128, 64, 0, 128.
    const glm::u8vec4 bytes(glm::clamp(Vector4(tint.r, tint.g, tint.b, 1), 0.f, 1.f) * alpha * 255.f + 0.5f);
    triangles_.clear();
    for (const size_t index : indices) {
        // One bad index drops the whole call, as nothing has reached the list yet. A negative one
        // turns into a huge size_t and is caught as well.
        if (index >= vertices.size()) return;
        Vector4 position = state_.toPixels * Vector4(vertices[index], 1);
        position.z = 0;
        triangles_.push_back(
            {position, index < uv.size() ? uv[index] : Vector2(0), {bytes.r, bytes.g, bytes.b, bytes.a}});
    }
    list_.Add(triangles_, texture, material, state_.clip, isUprightQuad, state_.isLifted);
}

// True when the axes stay level and w is the same all over, so that a rectangle remains one in
// pixels. Mirroring is allowed, a quarter turn is not.
bool ScenePainter::isUpright() const {
    const Matrix& matrix = state_.toPixels;
    return matrix[0].y == 0 && matrix[1].x == 0 && matrix[0].w == 0 && matrix[1].w == 0;
}

// Takes the longer axis and leaves out the press: axes of 1.8 and 2.7 at a press scale of 0.9 give
// 3, the same as when the button is at rest.
float ScenePainter::pixelsPerUnit() const {
    const Matrix& matrix = state_.toPixels;
    const float longest = std::max(glm::length(Vector2(matrix[0])), glm::length(Vector2(matrix[1])));
    return longest / matrix[3].w / state_.pressScale;
}

// Rounds in pixels and converts back. With a scale of 2 and an origin of 0.5, 1.3 lands on 3.1, is
// rounded to 3 and returns as 1.25. Turned, pressed or flattened content keeps its point; the last
// would divide by zero.
Vector2 ScenePainter::SnapToPixel(Vector2 point) const {
    const Matrix& matrix = state_.toPixels;
    const Vector2 scale = Vector2(matrix[0].x, matrix[1].y) / matrix[3].w;
    if (!isUpright() || state_.pressScale != 1 || scale.x * scale.y == 0) return point;
    const Vector2 origin = Vector2(matrix[3]) / matrix[3].w;
    return (glm::round(point * scale + origin) - origin) / scale;
}

}  // namespace pintu
