/*
 * Converts lengths, points and rectangles between screen pixels, canvas units and world units, and
 * works out scales that fit content to a rectangle. World and screen are tied by the camera's
 * orthographic size, which spans half the screen height; canvas and screen by the ratio of their
 * sizes, taken for each axis. Canvas and world have no direct link, so those conversions pass
 * through pixels. The screen size is read anew on each call, so results go stale when the window
 * changes.
 */
#include <algorithm>

#include "app/Common.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

namespace pintu {

namespace {

Vector2 ScreenSize() {
    return Screen::main().size();
}

/// In whole pixels.
float HalfHeight() {
    // The division is between integers, so a height of 1081 gives 540. The lower bound of 1 keeps
    // the conversions to world units from dividing by zero.
    return static_cast<float>(std::max(Screen::main().height() / 2, 1));
}

// An object without a WorldDrawable gets default bounds, so the size and centre queries need no
// check of their own.
Bounds BoundsOf(const Object& obj) {
    const auto* drawable = obj.GetComponent<WorldDrawable>();
    return drawable ? drawable->bounds() : Bounds{};
}

/// The scales that make the content as wide, and as high, as the rectangle.
Vector2 FitScales(Vector2 content, Vector2 rect) {
    // One zero side is enough to give up on fitting: both scales become 1, which leaves the
    // content as it is and avoids a division by zero.
    const bool hasNoArea = rect.x == 0 || rect.y == 0 || content.x == 0 || content.y == 0;
    return hasNoArea ? Vector2(1) : rect / content;
}

}  // namespace

// The first name that finds an object decides, even when that object has no Camera; the second
// name is not tried then.
Camera* Common::GetMainCamera() {
    for (const char* name : {"Main Camera", "MainCamera"}) {
        if (const Object* object = Scene::main().Find(name)) return object->GetComponent<Camera>();
    }
    return nullptr;
}

// This is half the visible width, just as orthographicSize is half the visible height. With size 5
// on a 2000 by 1000 screen it is 10, and GetWorldSize doubles both to 20 by 10.
float Common::GetCameraWorldSizeWidth(const Camera& cam) {
    return cam.orthographicSize * ScreenSize().x / ScreenSize().y;
}

Vector2 Common::GetWorldSize(const Camera& cam) {
    return 2.f * Vector2(GetCameraWorldSizeWidth(cam), cam.orthographicSize);
}

// With orthographic size 5 and a screen 1000 pixels high, 100 pixels are 5 * 100 / 500 = 1 world
// unit. Heights use the same scale, so shapes keep their proportions.
float Common::ScreenToWorldWidth(const Camera& cam, float w) {
    return cam.orthographicSize * w / HalfHeight();
}

float Common::ScreenToWorldHeight(const Camera& cam, float h) {
    return ScreenToWorldWidth(cam, h);
}

Vector2 Common::ScreenToWorldSize(const Camera& cam, Vector2 size) {
    return {ScreenToWorldWidth(cam, size.x), ScreenToWorldHeight(cam, size.y)};
}

// Only the corner depends on where the camera stands; the size is converted by scale alone and
// added to it.
Rect Common::ScreenToWorldTRect(const Camera& cam, const Rect& rect) {
    const Vector2 corner = cam.ScreenToWorldPoint({rect.min(), 0});
    return Rect::FromCorners(corner, corner + ScreenToWorldSize(cam, rect.size()));
}

// The inverse of ScreenToWorldWidth; the camera's orthographic size must not be zero.
float Common::WorldToScreenWidth(const Camera& cam, float w) {
    return HalfHeight() * w / cam.orthographicSize;
}

float Common::WorldToScreenHeight(const Camera& cam, float h) {
    return WorldToScreenWidth(cam, h);
}

Vector2 Common::WorldToScreenSize(const Camera& cam, Vector2 size) {
    return {WorldToScreenWidth(cam, size.x), WorldToScreenHeight(cam, size.y)};
}

Vector2 Common::WorldToScreenPoint(const Camera& cam, Vector2 pt) {
    return cam.WorldToScreenPoint({pt, 0});
}

Rect Common::WorldToScreenRect(const Camera& cam, const Rect& rect) {
    const Vector2 corner = WorldToScreenPoint(cam, rect.min());
    return Rect::FromCorners(corner, corner + WorldToScreenSize(cam, rect.size()));
}

float Common::ScreenToCanvasWidth(Vector2 canvasSize, float w) {
    return ScreenToCanvasSize(canvasSize, {w, 0}).x;
}

float Common::ScreenToCanvasHeigt(Vector2 canvasSize, float h) {
    return ScreenToCanvasSize(canvasSize, {0, h}).y;
}

// Each axis has its own ratio: on a canvas of 1000 by 500 and a screen of 2000 by 1000, (100, 40)
// becomes (50, 20). The single-axis versions pass 0 for the other side and drop it.
Vector2 Common::ScreenToCanvasSize(Vector2 canvasSize, Vector2 size) {
    return canvasSize * size / ScreenSize();
}

// A point is scaled like a size, with no shift, so both spaces must share their origin.
Vector2 Common::ScreenToCanvasPoint(Vector2 canvasSize, Vector2 pt) {
    return ScreenToCanvasSize(canvasSize, pt);
}

float Common::CanvasToScreenWidth(Vector2 canvasSize, float w) {
    return CanvasToScreenSize(canvasSize, {w, 0}).x;
}

float Common::CanvasToScreenHeight(Vector2 canvasSize, float h) {
    return CanvasToScreenSize(canvasSize, {0, h}).y;
}

// The inverse of ScreenToCanvasSize; neither side of the canvas may be zero.
Vector2 Common::CanvasToScreenSize(Vector2 canvasSize, Vector2 size) {
    return size * ScreenSize() / canvasSize;
}

Vector2 Common::CanvasToScreenPoint(Vector2 canvasSize, Vector2 pt) {
    return CanvasToScreenSize(canvasSize, pt);
}

// Goes by way of pixels, so it depends on the screen size as well as on camera and canvas.
float Common::CanvasToWorldWidth(const Camera& cam, Vector2 canvasSize, float w) {
    return ScreenToWorldWidth(cam, CanvasToScreenWidth(canvasSize, w));
}

float Common::CanvasToWorldHeight(const Camera& cam, Vector2 canvasSize, float h) {
    return ScreenToWorldHeight(cam, CanvasToScreenHeight(canvasSize, h));
}

float Common::WorldToCanvasWidth(const Camera& cam, Vector2 canvasSize, float w) {
    return ScreenToCanvasWidth(canvasSize, WorldToScreenWidth(cam, w));
}

float Common::WorldToCanvasHeight(const Camera& cam, Vector2 canvasSize, float h) {
    return ScreenToCanvasHeigt(canvasSize, WorldToScreenHeight(cam, h));
}

Vector2 Common::WorldToCanvasPoint(const Camera& cam, Vector2 canvasSize, Vector2 pt) {
    return ScreenToCanvasPoint(canvasSize, WorldToScreenPoint(cam, pt));
}

Rect Common::GetRectOfBounds(const Bounds& bounds) {
    return Rect::FromCenter(bounds.center, bounds.size);
}

Vector3 Common::GetObjBoundSize(const Object& obj) {
    return BoundsOf(obj).size;
}

Vector3 Common::GetObjBoundCenter(const Object& obj) {
    return BoundsOf(obj).center;
}

// The smaller scale keeps all the content inside: 200 by 100 in a rectangle of 400 by 400 gives
// scales 2 and 4, so the answer is 2.
float Common::GetBestFitScale(float wContent, float hContent, float wRect, float hRect) {
    const Vector2 scales = FitScales({wContent, hContent}, {wRect, hRect});
    return std::min(scales.x, scales.y);
}

// The larger scale covers the whole rectangle, and content may stick out on one axis: the same 200
// by 100 in 400 by 400 gives 4.
float Common::GetMaxFitScale(float wContent, float hContent, float wRect, float hRect) {
    const Vector2 scales = FitScales({wContent, hContent}, {wRect, hRect});
    return std::max(scales.x, scales.y);
}

Vector2 Common::GetInputPosition() {
    return Input::main().position();
}

Vector3 Common::GetInputPositionWorld(const Camera& cam) {
    return cam.ScreenToWorldPoint({GetInputPosition(), 0});
}

}  // namespace pintu
