#include "support/Monkey.h"

#include <set>

#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "games/pintu/GamePintu.h"
#include "games/pintu/PintuSetup.h"

namespace pintu {

Monkey::Monkey(Driver& driver, uint64_t seed) : driver_(driver) {
    random_.Seed(seed);
    photos_ = {album_.Write("wide.jpg", EncodeJpeg(Bitmap(320, 200, PixelFormat::RGB24))),
               album_.Write("tall.png", EncodePng(Bitmap(120, 300))),
               album_.Write("thread.png", EncodePng(Bitmap(900, 2))),
               album_.Write("dot.png", EncodePng(Bitmap(1, 1))),
               album_.Write("letter.jpg", "Dear Grandma"),
               album_.path() / "deleted.jpg",
               ""};
}

void Monkey::Run(int events) {
    constexpr int kEventsPerPicture = 100;
    for (int event = 0; event < events; ++event) {
        TakeSample();
        Act();
        driver_.engine().CancelQuit();
        if (event % kEventsPerPicture == 0) Renderer::main().RenderScreen();
    }
    driver_.Up();
    driver_.engine().CancelQuit();
}

void Monkey::Act() {
    constexpr PixelSize kSizes[] = {{480, 800}, {540, 960}, {800, 480}, {1024, 768}, {600, 600}, {333, 777}};
    // The picker takes its time, so its answer may find another screen than the one that asked.
    if (random_.Range(0, 2) == 0) driver_.host().Pick(AnyOf(photos_));
    if (random_.Range(0, 5) == 0 && GetHelp()) return;

    const int roll = random_.Range(0, 100);
    if (roll < 30) return driver_.Tap(TouchablePoint());
    if (roll < 40) return driver_.Tap(AnyPoint());
    if (roll < 65) return DragSomething();
    if (roll < 67) return driver_.Down(TouchablePoint());  // And holds on, through whatever comes next.
    if (roll < 69) return driver_.Move(AnyPoint());
    if (roll < 77) return driver_.Back();
    if (roll < 78) return driver_.Resize(AnyOf(kSizes));
    if (roll < 79) {
        driver_.SetPaused(true);
        return driver_.SetPaused(false);
    }
    driver_.Wait(random_.Range(0.02f, 0.6f));
}

void Monkey::DragSomething() {
    const Vector2 from = TouchablePoint();
    driver_.Drag(from, random_.Range(0, 2) == 0 ? AnyPoint() : Screen::main().size() / 2.f, 3);
}

bool Monkey::GetHelp() {
    if (player_.PassGate()) return ++reached_["gate"];
    // Left to chance, the monkey stays in the levels: it sees little of home, and a net picture in ten thousand events.
    if (random_.Range(0, 8) == 0) return GoHome();
    if (Player::LoosePieces().empty()) {
        return TapIfReachable("UINetImageCellItem") || (random_.Range(0, 3) == 0 && TapIfReachable("btnNetImage")) ||
               !player_.StepTowardsALevel().empty();
    }
    // Whoever helps looks first: a board that a tap has just opened takes no touch for a moment.
    driver_.Wait(Input::kScreenHoldSeconds);
    const auto pieces = Player::LoosePieces();
    if (pieces.empty()) return false;
    // Any one piece: among strokes that is mostly the wrong one, which fails the level.
    if (random_.Range(0, 2) == 0) return player_.Place(*AnyOf(pieces));
    return player_.Solve() && ++reached_["win"];
}

bool Monkey::GoHome() {
    constexpr int kMostSteps = 6;
    for (int step = 0; step < kMostSteps; ++step) {
        if (!TapIfReachable("btnBack")) return step > 0;
        driver_.Wait(0.1);
    }
    return true;
}

bool Monkey::TapIfReachable(std::string_view namePrefix) {
    for (const Object* object : Driver::ActiveObjects()) {
        if (!object->name.starts_with(namePrefix) || !Player::Reaches(Driver::CenterOf(*object), *object)) continue;
        driver_.Tap(*object);
        return true;
    }
    return false;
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
        if (Player::Reaches(point, **chosen)) return point;
        objects.erase(chosen);
    }
    return AnyPoint();
}

void Monkey::TakeSample() {
    std::set<const std::type_info*> classes;
    for (const Component* component : Driver::FindAll<Component>()) classes.insert(&typeid(*component));
    for (const std::type_info* type : classes) ++seen_[ClassName(*type)];

    // A picture jigsaw in play that belongs to no level.
    const auto* board = Driver::Find<GamePintu>();
    if (!board || board->infoGuankaItem || Player::LoosePieces().empty()) return;
    ++reached_[PintuSetup::main().imageSource == PintuSetup::ImageSource::NET ? "net picture" : "photo"];
}

}  // namespace pintu
