#include <gmock/gmock.h>

#include <latch>

#include "engine/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/time/Promise.h"
#include "engine/time/Tween.h"
#include "engine/time/Worker.h"

namespace pintu {
namespace {

using testing::ElementsAre;
using Journal = std::shared_ptr<std::vector<int>>;

Task<int> AnswerOrMinusOne(Promise<int> answer) {
    const std::optional<int> value = co_await answer;
    co_return value.value_or(-1);
}

Task<> Record(Journal journal, Promise<int> answer) {
    const int value = co_await AnswerOrMinusOne(answer);
    journal->push_back(value);
    co_await Seconds(1);
    throw std::runtime_error("broken");
}

class TimeTest : public testing::Test {
protected:
    Engine engine{{}};
    Object& owner = Object::Create("owner");
    Journal journal = std::make_shared<std::vector<int>>();
};

TEST_F(TimeTest, DelayedCallsRunInOrderOnTimeAndDieWithTheirOwner) {
    Object& doomed = Object::Create("doomed");
    CallAfter(owner, 0.2f, [&] { journal->push_back(2); });
    CallAfter(owner, 0.1f, [&] {
        journal->push_back(1);
        doomed.Destroy();
    });
    CallAfter(doomed, 0.1f, [&] { journal->push_back(0); });
    for (int frame = 1; frame <= 12; ++frame) {
        engine.Step();
        EXPECT_EQ(journal->size(), frame / 6u) << frame;
    }
    EXPECT_THAT(*journal, ElementsAre(1, 2));
}

TEST_F(TimeTest, AnAwaitEndsByItsFirstAnswerItsTimeLimitOrItsOwner) {
    const Promise<int> answered(5), ignored(0.5), orphaned(5);
    Object& doomed = Object::Create("doomed");
    StartRoutine(owner, Record(journal, answered));
    StartRoutine(owner, Record(journal, ignored));
    const Handle<Routine> orphan = StartRoutine(doomed, Record(journal, orphaned));

    doomed.Destroy();
    orphaned.Resolve(3);
    answered.Resolve(7);
    answered.Resolve(8);
    const LogCapture log;
    engine.StepFor(2);
    ignored.Resolve(9);

    EXPECT_THAT(*journal, ElementsAre(7, -1));
    EXPECT_THAT(Faults::main().Take(), ElementsAre("broken", "broken"));
    EXPECT_FALSE(orphan);
    EXPECT_EQ(journal.use_count(), 1) << "a coroutine frame is still held";
    EXPECT_FALSE(Scheduler::main().NextDue()) << "an ended routine keeps the loop from sleeping";
}

TEST_F(TimeTest, TweensLandExactlyTurnTheShortWayAndStopWhenKilled) {
    owner.SetLocalRotation({0, 0, 350});
    Tween::Rotate(owner, {0, 0, 10}, 1, Ease::Linear);
    Tween move = Tween::MoveLocal(owner, {10, 0, 0}, 1, Ease::Linear);
    engine.StepFor(0.5);
    EXPECT_NEAR(owner.localRotation().z, 0, 0.01);
    move.Kill();
    engine.StepFor(0.5);
    EXPECT_EQ(owner.localRotation().z, 10);
    EXPECT_NEAR(owner.localPosition().x, 5, 0.01);
    EXPECT_FALSE(move.isRunning());
}

TEST_F(TimeTest, WorkBesideTheLoopLetsFramesGoOnAndAnswersOnlyAnOwnerThatLives) {
    std::latch release(1);
    Object& doomed = Object::Create("doomed");
    Worker& worker = Worker::main();
    worker.Run<int>(
        owner, [&] { return release.wait(), 1; }, [&](int value) { journal->push_back(value); });
    worker.Run<int>(
        doomed, [] { return 2; }, [&](int value) { journal->push_back(value); });
    worker.Run<int>(
        owner, []() -> int { throw std::runtime_error("broken"); }, [&](int) { journal->push_back(0); });
    worker.Run<int>(
        owner, [] { return 4; }, [&](int value) { journal->push_back(value); });

    // The first job holds the worker, and frames go on meanwhile: nothing has answered yet.
    for (int frame = 0; frame < 10; ++frame) engine.Step();
    EXPECT_TRUE(journal->empty());
    doomed.Destroy();
    release.count_down();
    engine.StepFor(0.1);

    EXPECT_THAT(*journal, ElementsAre(1, 4));
    EXPECT_THAT(Faults::main().Take(), ElementsAre("broken"));
    EXPECT_FALSE(Dispatcher::main().isBusy());
}

}  // namespace
}  // namespace pintu
