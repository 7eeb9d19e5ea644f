#include "support/Monkey.h"

#include <set>

#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace pintu {

void Monkey::Run(int events) {
    constexpr int kEventsPerSample = 10, kEventsPerPicture = 100;
    for (int event = 0; event < events; ++event) {
        Act();
        driver_.engine().CancelQuit();
        if (event % kEventsPerSample == 0) TakeSample();
        if (event % kEventsPerPicture == 0) Renderer::main().RenderScreen();
    }
    driver_.Up();
    driver_.engine().CancelQuit();
}

void Monkey::Act() {
    constexpr PixelSize kSizes[] = {{480, 800}, {540, 960}, {800, 480}, {1024, 768}, {600, 600}, {333, 777}};
    const int roll = random_.Range(0, 100);
    if (roll < 30) return driver_.Tap(TouchablePoint());
    if (roll < 40) return driver_.Tap(AnyPoint());
    if (roll < 65) return DragSomething();
    if (roll < 67) return driver_.Down(TouchablePoint());  // And holds on, through whatever comes next.
    if (roll < 69) return driver_.Move(AnyPoint());
    if (roll < 72) return driver_.Back();
    if (roll < 73) return driver_.Resize(kSizes[random_.Range(0, static_cast<int>(std::size(kSizes)))]);
    if (roll < 74) {
        driver_.SetPaused(true);
        return driver_.SetPaused(false);
    }
    driver_.Wait(random_.Range(0.02f, 0.6f));
}

void Monkey::DragSomething() {
    const Vector2 from = TouchablePoint();
    driver_.Drag(from, random_.Range(0, 2) == 0 ? AnyPoint() : Screen::main().size() / 2.f, 3);
}

Vector2 Monkey::AnyPoint() {
    const float x = random_.Range(-0.02f, 1.02f);
    return Vector2(x, random_.Range(-0.02f, 1.02f)) * Screen::main().size();
}

Vector2 Monkey::TouchablePoint() {
    auto objects = Driver::ActiveObjects();
    std::erase_if(objects,
                  [](const Object* o) { return !o->GetComponent<PressReceiver>() && !o->GetComponent<Collider>(); });
    while (!objects.empty()) {
        const auto chosen = objects.begin() + random_.Range(0, static_cast<int>(objects.size()));
        const Vector2 point = Driver::CenterOf(**chosen);
        const Object* hit = Input::main().HitTest({point.x, Screen::main().size().y - point.y});
        if (hit && hit->IsWithin(**chosen)) return point;
        objects.erase(chosen);
    }
    return AnyPoint();
}

void Monkey::TakeSample() {
    std::set<const std::type_info*> classes;
    for (const Component* component : Driver::FindAll<Component>()) classes.insert(&typeid(*component));
    for (const std::type_info* type : classes) ++seen_[ClassName(*type)];
}

}  // namespace pintu
