#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/time/Scheduler.h"
#include "uikit/UIView.h"
#include "uikit/layout/LayOutSize.h"

namespace pintu::bench {
namespace {

Object& AddView(Object* parent) {
    Object& object = Object::CreateUi("view", parent);
    object.AddComponent<UIView>();
    object.AddComponent<LayOutSize>().SetTypeX(LayOutSize::Type::MATCH_PARENT);
    return object;
}

/// From the creation of a screen of that many views, in cards of ten, until no layout is pending any more.
void LayOutUntilRest(benchmark::State& state) {
    Engine engine({});
    for (auto _ : state) {
        Object& screen = AddView(nullptr);
        for (int card = 0; card < state.range(0) / 10; ++card) {
            Object& board = AddView(&screen);
            for (int button = 0; button < 3; ++button) AddView(&AddView(&AddView(&board)));
        }
        engine.StepFor(0.5);
        if (Scheduler::main().NextDue()) state.SkipWithError("the layout has not come to rest");
        screen.Destroy();
    }
}
BENCHMARK(LayOutUntilRest)->Name("Layout/Views")->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pintu::bench
