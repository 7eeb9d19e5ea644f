#pragma once

#include "engine/scene/Scene.h"
#include "launch/Application.h"
#include "support/RecordingKit.h"

namespace pintu {

/// The real game, off screen and on a stepped 60 Hz clock, played through the same input path as a finger.
/// Positions are pixels from the top left. Each input runs one frame. What cannot be done throws a std::runtime_error.
class Driver {
public:
    /// Loads the start scene; no frame has run yet. The kit is always a RecordingKit.
    explicit Driver(const RunOptions& options, LaunchOptions launch = {.seed = 1});

    Engine& engine() { return application_.engine(); }
    RecordingKit& host() { return static_cast<RecordingKit&>(HostKit::main()); }

    /// Runs that much game time, letting requests in flight finish.
    void Wait(double seconds) { engine().StepFor(seconds); }

    void Down(Vector2 point);
    void Move(Vector2 point);
    void Up();
    void Tap(Vector2 point);
    void Tap(const Object& object) { Tap(CenterOf(object)); }
    void Tap(std::string_view name) { Tap(Get(name)); }
    /// Presses, moves there in a few frames, and lets go.
    void Drag(Vector2 from, Vector2 to, int frames = 6);
    void Back();
    void Resize(PixelSize size);
    void SetPaused(bool isPaused);
    void Pick(const std::string& file);
    void Reply(const std::string& object, const std::string& method, const std::string& text);
    void Shot(const files::Path& file);

    /// Every active object, in hierarchy order.
    static std::vector<Object*> ActiveObjects();
    /// The last active object of that name.
    static Object* Find(std::string_view name);
    static Object& Get(std::string_view name);
    /// The components of that class on active objects, in hierarchy order.
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> found;
        for (const Object* object : ActiveObjects())
            std::ranges::copy(object->GetComponents<T>(), std::back_inserter(found));
        return found;
    }
    /// The last of them.
    template <class T>
    static T* Find() {
        const auto all = FindAll<T>();
        return all.empty() ? nullptr : all.back();
    }

    /// What a touch at that point would reach: the object hit, or none.
    static Object* ObjectAt(Vector2 point);
    /// Whether a touch at the object's centre reaches it or something below it.
    static bool AnswersAtCenter(const Object& object);
    /// Where the object is on the screen, when it has a size.
    static std::optional<Rect> RectOf(const Object& object);
    static Vector2 CenterOf(const Object& object);
    static Vector2 PointOfWorld(Vector3 worldPoint);
    /// The first text shown on or below the object.
    static std::string TextOf(const Object& object);
    static std::string TextOf(std::string_view name) { return TextOf(Get(name)); }

private:
    Application application_;
};

}  // namespace pintu
