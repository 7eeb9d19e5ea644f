/*
 * Plays the game for a test by passing input to the engine and stepping a frame so that the game
 * reacts. Lookups walk the active part of the scene tree afresh at each call, so they show the
 * state after the last frame. Points are flipped on the way in and out, because tests count pixels
 * from the top and the engine from the bottom.
 */
#include "support/Driver.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace pintu {
namespace {

// Replaces any kit maker the caller has set, because host() casts the kit to a RecordingKit
// without a check.
LaunchOptions Recorded(LaunchOptions launch) {
    launch.makeKit = [](DesktopKitOptions options) { return std::make_unique<RecordingKit>(std::move(options)); };
    return launch;
}

/// Between the driver's pixels, which count from the top, and the engine's.
Vector2 Flipped(Vector2 point) {
    // The same sum works both ways: on a screen 960 high, 100 becomes 860 and 860 becomes 100.
    return {point.x, Screen::main().size().y - point.y};
}

Vector2 PointOf(const Object& object, Vector3 worldPoint) {
    // What lies under a canvas already has its world position in screen pixels; the rest has to go
    // through the camera.
    return object.GetComponentInParent<Canvas>() ? Flipped(worldPoint) : Driver::PointOfWorld(worldPoint);
}

// An inactive child hides its whole branch. Parents come before their children, and the starting
// object itself is neither tested nor listed.
void CollectActive(const Object& parent, std::vector<Object*>& found) {
    for (Object* child : parent.children()) {
        if (!child->activeSelf()) continue;
        found.push_back(child);
        CollectActive(*child, found);
    }
}

}  // namespace

Driver::Driver(const RunOptions& options, LaunchOptions launch) : application_(options, Recorded(std::move(launch))) {}

void Driver::Down(Vector2 point) {
    Input::main().PointerDown(Flipped(point));
    engine().Step();
}

void Driver::Move(Vector2 point) {
    Input::main().PointerMove(Flipped(point));
    engine().Step();
}

void Driver::Up() {
    Input::main().PointerUp();
    engine().Step();
}

void Driver::Tap(Vector2 point) {
    // Press and release both arrive before the one frame that Up runs, whereas Down followed by Up
    // takes two.
    Input::main().PointerDown(Flipped(point));
    Up();
}

void Driver::Drag(Vector2 from, Vector2 to, int frames) {
    Down(from);
    // From x = 0 to 60 in 6 frames, the moves go to 10, 20 and so on to 60. The press and the
    // release add a frame each, so the drag takes 8.
    for (int frame = 1; frame <= frames; ++frame)
        Move(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Up();
}

void Driver::Back() {
    Input::main().KeyStroke(Input::Key::Back);
    engine().Step();
}

void Driver::Resize(PixelSize size) {
    Screen::main().SetSize(size);
    engine().Step();
}

void Driver::SetPaused(bool isPaused) {
    engine().SetPaused(isPaused);
    engine().Step();
}

void Driver::Pick(const std::string& file) {
    if (!host().Pick(file)) throw std::runtime_error("no photo picker is open");
    engine().Step();
}

void Driver::Reply(const std::string& object, const std::string& method, const std::string& text) {
    // The outcome is kept until the frame has run, so the game has moved on a frame even when this
    // throws.
    const bool isDelivered = Scene::main().SendMessage(object, method, text);
    engine().Step();
    if (!isDelivered) throw std::runtime_error("no active object " + object + " takes the message " + method);
}

void Driver::Shot(const files::Path& file) {
    if (!files::WriteAtomically(file, EncodePng(Renderer::main().CaptureScreen()))) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

std::vector<Object*> Driver::ActiveObjects() {
    std::vector<Object*> found;
    CollectActive(Scene::main().root(), found);
    return found;
}

Object* Driver::Find(std::string_view name) {
    const auto objects = ActiveObjects();
    // Searching from the end finds the last object in hierarchy order when several share a name.
    const auto found = std::find_if(objects.rbegin(), objects.rend(), [&](const Object* o) { return o->name == name; });
    return found == objects.rend() ? nullptr : *found;
}

Object& Driver::Get(std::string_view name) {
    Object* object = Find(name);
    if (!object) throw std::runtime_error("there is no active object named " + std::string(name));
    return *object;
}

std::optional<Rect> Driver::RectOf(const Object& object) {
    // Under a canvas the layout rectangle is used even if the object has a drawable; elsewhere the
    // drawable's bounds come first. An object with neither has no size.
    const auto* drawable = object.GetComponentInParent<Canvas>() ? nullptr : object.GetComponent<WorldDrawable>();
    if (!drawable && !object.rect()) return std::nullopt;
    const Rect world =
        drawable ? drawable->localBounds().Transformed(object.localToWorld()) : object.rect()->worldFrame();
    const float z = object.position().z;
    const Vector2 a = PointOf(object, {world.min(), z}), b = PointOf(object, {world.max(), z});
    // Flipping swaps top and bottom: heights 100 and 200 on a screen 960 high become 860 and 760,
    // so the corners are sorted again.
    return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

Object* Driver::ObjectAt(Vector2 point) {
    return Input::main().HitTest(Flipped(point));
}

bool Driver::AnswersAtCenter(const Object& object) {
    for (const Object* hit = ObjectAt(CenterOf(object)); hit; hit = hit->parent()) {
        if (hit == &object) return true;
    }
    return false;
}

Vector2 Driver::CenterOf(const Object& object) {
    const auto rect = RectOf(object);
    // An object without a size is aimed at by its position, so it can still be tapped.
    return rect ? rect->center() : PointOf(object, object.position());
}

Vector2 Driver::PointOfWorld(Vector3 worldPoint) {
    const Camera* camera = Camera::First();
    // Without a camera the world point is taken as screen pixels.
    return Flipped(camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint);
}

std::string Driver::TextOf(const Object& object) {
    std::vector<Object*> below;
    CollectActive(object, below);
    const Text* text = object.GetComponent<Text>();
    // The object's own text wins; otherwise the search stops at the first active descendant that
    // has one. No text at all gives an empty string, just as an empty text does.
    for (auto next = below.begin(); !text && next != below.end(); ++next) text = (*next)->GetComponent<Text>();
    return text ? text->text : std::string();
}

}  // namespace pintu
