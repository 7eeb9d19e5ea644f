/*
 * Checks work that spans frames: delayed calls, coroutines that await promises, tweens, and jobs
 * on worker threads. The tests tie such work to a scene object as its owner, step the engine by
 * hand, and read which answers came, and in what order, from a shared journal. Several of them
 * destroy an owner midway and expect its callbacks to stay silent. Failures are read back from
 * Faults and from a LogCapture that is made before the frames that log.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <new>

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
using testing::HasSubstr;
using Journal = std::shared_ptr<std::vector<int>>;

// An empty optional means the wait ended without an answer. Turning it into -1 lets a time limit
// show up in the journal as a value of its own.
Task<int> AnswerOrMinusOne(Promise<int> answer) {
    const std::optional<int> value = co_await answer;
    co_return value.value_or(-1);
}

// Both parameters are taken by value, so the coroutine frame keeps its own copies across its
// suspensions. The journal's use count therefore tells whether a frame still exists. The throw
// comes a second after the value is written, so a test must step beyond that to see the fault.
Task<> Record(Journal journal, Promise<int> answer) {
    const int value = co_await AnswerOrMinusOne(answer);
    journal->push_back(value);
    co_await Seconds(1);
    throw std::runtime_error("broken");
}

class TimeTest : public testing::Test {
protected:
    // Members are built in the order they are declared, so the engine stands before the owner is
    // created and goes after the reference to it.
    Engine engine{{}};
    Object& owner = Object::Create("owner");
    Journal journal = std::make_shared<std::vector<int>>();
};

TEST_F(TimeTest, DelayedCallsRunInOrderOnTimeAndDieWithTheirOwner) {
    Object& doomed = Object::Create("doomed");
    // The later call is added first, so the order 1, 2 can only come from the due times and not
    // from the order of adding.
    CallAfter(owner, 0.2f, [&] { journal->push_back(2); });
    CallAfter(owner, 0.1f, [&] {
        journal->push_back(1);
        // This runs in the same frame in which the doomed object's own call falls due, and just
        // ahead of it. The 0 must still not appear.
        doomed.Destroy();
    });
    CallAfter(doomed, 0.1f, [&] { journal->push_back(0); });
    for (int frame = 1; frame <= 12; ++frame) {
        engine.Step();
        // The integer division gives 0 for frames 1 to 5, 1 for frames 6 to 11 and 2 at frame 12:
        // a delay of 0.1 s takes six frames, one of 0.2 s twelve.
        EXPECT_EQ(journal->size(), frame / 6u) << frame;
    }
    EXPECT_THAT(*journal, ElementsAre(1, 2));
}

TEST_F(TimeTest, AnAwaitEndsByItsFirstAnswerItsTimeLimitOrItsOwner) {
    // The numbers are time limits in seconds. Within the two seconds stepped below only the 0.5
    // runs out.
    const Promise<int> answered(5), ignored(0.5), orphaned(5);
    Object& doomed = Object::Create("doomed");
    StartRoutine(owner, Record(journal, answered));
    StartRoutine(owner, Record(journal, ignored));
    const Handle<Routine> orphan = StartRoutine(doomed, Record(journal, orphaned));

    // The owner goes before its promise is resolved, so the 3 has nobody left to reach. Of the two
    // answers to the next promise only the first, 7, may count.
    doomed.Destroy();
    orphaned.Resolve(3);
    answered.Resolve(7);
    answered.Resolve(8);
    const LogCapture log;
    // The slowest routine waits 0.5 s for its limit and one more second before it throws, 1.5 s in
    // all, so two seconds bring out both faults.
    engine.StepFor(2);
    // An answer after the time limit must change nothing: the -1 is already written, and no 9 may
    // follow.
    ignored.Resolve(9);

    EXPECT_THAT(*journal, ElementsAre(7, -1));
    EXPECT_THAT(Faults::main().Take(), ElementsAre("broken", "broken"));
    EXPECT_FALSE(orphan);
    EXPECT_EQ(journal.use_count(), 1) << "a coroutine frame is still held";
    EXPECT_FALSE(Scheduler::main().NextDue()) << "an ended routine keeps the loop from sleeping";
}

TEST_F(TimeTest, TweensLandExactlyTurnTheShortWayAndStopWhenKilled) {
    owner.SetLocalRotation({0, 0, 350});
    // From 350 to 10 degrees the short way is 20 degrees through 360, so halfway stands at 0. The
    // long way round would stand at 180 there.
    Tween::Rotate(owner, {0, 0, 10}, 1, Ease::Linear);
    Tween move = Tween::MoveLocal(owner, {10, 0, 0}, 1, Ease::Linear);
    engine.StepFor(0.5);
    EXPECT_NEAR(owner.localRotation().z, 0, 0.01);
    // Killed halfway, the move must stay at x = 5 while the rotation on the same object runs on to
    // its end.
    move.Kill();
    engine.StepFor(0.5);
    // Compared exactly, because a finished tween must stand on its target and not on a sum of
    // steps that rounds close to it.
    EXPECT_EQ(owner.localRotation().z, 10);
    EXPECT_NEAR(owner.localPosition().x, 5, 0.01);
    EXPECT_FALSE(move.isRunning());
}

TEST_F(TimeTest, WorkBesideTheLoopLetsFramesGoOnAndAnswersOnlyAnOwnerThatLives) {
    std::latch release(1);
    Object& doomed = Object::Create("doomed");
    Worker& worker = Worker::main();
    const auto record = [journal = journal](int value) { journal->push_back(value); };
    // The comma expression blocks the worker's thread on the latch first and yields 1 only after
    // the count down.
    worker.Run<int>(
        owner, [&] { return release.wait(), 1; }, record);
    worker.Run<int>(
        doomed, [] { return 2; }, record);
    worker.Run<int>(
        owner, [] { return 4; }, record);

    // The first job holds the worker, and frames go on meanwhile: nothing has answered yet.
    for (int frame = 0; frame < 10; ++frame) engine.Step();
    EXPECT_TRUE(journal->empty());
    // The job of this owner is queued behind the blocked one. Its 2 must be dropped, while the 4
    // queued after it still arrives.
    doomed.Destroy();
    release.count_down();
    engine.StepFor(0.1);

    EXPECT_THAT(*journal, ElementsAre(1, 4));
    EXPECT_FALSE(Dispatcher::main().isBusy());
}

TEST_F(TimeTest, AJobThatThrowsOrRunsOutOfMemoryAnswersItsFailureByNameAndOnlyBrokenLogicIsAFault) {
    // The first two are failures that can befall sound code and belong in the log. An out_of_range
    // is a std::logic_error, and it and the thrown int must end up in Faults. In all four cases
    // the caller still gets the failed value, -1.
    const std::function<int(const std::stop_token&)> throwers[] = {
        [](const std::stop_token&) -> int { throw std::runtime_error("cannot load the library"); },
        [](const std::stop_token&) -> int { throw std::bad_alloc(); },
        [](const std::stop_token&) -> int { throw std::out_of_range("broken"); },
        [](const std::stop_token&) -> int { throw 7; },
    };
    const LogCapture log;
    for (const auto& work : throwers) {
        Worker::main().Run<int>({.name = "the sum",
                                 .owner = owner,
                                 .work = work,
                                 .done = [journal = journal](int value) { journal->push_back(value); },
                                 .failed = -1});
    }
    // A plain job after the four shows that an exception does not end the worker: its 4 comes
    // last, in turn.
    Worker::main().Run<int>(
        owner, [] { return 4; }, [journal = journal](int value) { journal->push_back(value); });
    engine.StepFor(0.1);
    EXPECT_THAT(*journal, ElementsAre(-1, -1, -1, -1, 4));
    EXPECT_THAT(Faults::main().Take(),
                ElementsAre("the sum failed: broken", "the sum failed with what is not an exception"));
    EXPECT_THAT(log.text(Log::Level::Error), HasSubstr("the sum failed: cannot load the library"));
    EXPECT_THAT(log.text(Log::Level::Error), HasSubstr("the sum failed: std::bad_alloc"));
}

/// Work that blocks until the test lets it go, as a read from a share that stalls, and says when it has begun and
/// ended.
struct Stall {
    // Held by shared pointers, because a blocked job may outlive the worker that ran it. The latch
    // and the counters last as long as any job that copied them.
    std::shared_ptr<std::latch> release = std::make_shared<std::latch>(1);
    std::shared_ptr<std::atomic<int>> begun = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<int>> ended = std::make_shared<std::atomic<int>>(0);

    // Jobs made from one Stall share its latch and counters, so a single count down frees them
    // together. The stop token goes unread: a stop request cannot wake the job, only the latch
    // can.
    std::function<int(const std::stop_token&)> Work() const {
        return [release = release, begun = begun, ended = ended](const std::stop_token&) {
            ++*begun;
            release->wait();
            ++*ended;
            return 9;
        };
    }
};

TEST_F(TimeTest, AJobThatStallsHoldsUpNeitherTheNextJobNorTheEnd) {
    const Stall stall;
    const auto record = [journal = journal](int value) { journal->push_back(value); };
    // Steps frames until the condition holds or 30 real seconds have passed. Engine time tells
    // nothing about how far another thread has got, hence the steady clock. The result is false on
    // a timeout, which the callers assert on.
    const auto stepUntil = [this](const std::function<bool()>& isDone) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!isDone() && std::chrono::steady_clock::now() < end) engine.Step();
        return isDone();
    };
    const LogCapture log;
    {
        // A worker of its own in an inner block: its destructor runs at the closing brace and must
        // return although both reads are still blocked.
        Worker worker;
        // Given up by its caller: the next job begins at once, and the given-up one is no longer waited for.
        std::stop_source leave;
        worker.Run<int>({.name = "the stopped read",
                         .owner = owner,
                         .work = stall.Work(),
                         .done = record,
                         .stop = leave.get_token()});
        worker.Run<int>(
            owner, [] { return 2; }, record);
        // Waits until the read has really begun. A stop sent earlier could meet a job that was
        // never blocking anything.
        ASSERT_TRUE(stepUntil([&] { return *stall.begun == 1; }));
        for (int frame = 0; frame < 10; ++frame) engine.Step();
        EXPECT_TRUE(journal->empty()) << "jobs run in turn";
        leave.request_stop();
        engine.StepFor(0.1);
        EXPECT_THAT(*journal, ElementsAre(2));
        EXPECT_FALSE(Dispatcher::main().isBusy());

        // Never given up: after its patience the next begins beside it.
        worker.Run<int>({.name = "the stalled read", .owner = owner, .work = stall.Work(), .done = record});
        worker.Run<int>(
            owner, [] { return 3; }, record);
        ASSERT_TRUE(stepUntil([&] { return journal->size() == 2; }));
        EXPECT_THAT(*journal, ElementsAre(2, 3));
    }
    EXPECT_THAT(log.text(Log::Level::Error),
                HasSubstr("the end of the run left the stopped read, the stalled read still blocked"));
    EXPECT_FALSE(Dispatcher::main().isBusy());
    // What the two reads do once they come back touches nothing that has gone, and answers nobody.
    stall.release->count_down();
    // Both reads have come back here, and the frames stepped afterwards would deliver a late 9 if
    // one were still on its way.
    ASSERT_TRUE(stepUntil([&] { return *stall.ended == 2; }));
    engine.StepFor(0.1);
    EXPECT_THAT(*journal, ElementsAre(2, 3));
}

TEST_F(TimeTest, JobsGivenUpWhileStalledHoldUpNoLaterJobHoweverMany) {
    // A child who picks photo after photo from a share that stalls, and leaves each wait.
    const Stall stall;
    const auto stepUntil = [this](const std::function<bool()>& isDone) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!isDone() && std::chrono::steady_clock::now() < end) engine.Step();
        return isDone();
    };
    const LogCapture log;
    {
        Worker worker;
        // Twice the worker's limit of threads: if given-up reads kept their places, the loop would
        // stick halfway and its wait would time out.
        std::vector<std::stop_source> leaves(2 * Worker::kMostThreads);
        // The count starts at 1 to match begun, so each pass gives up its read only once that read
        // is blocked.
        for (int picked = 1; std::stop_source & leave : leaves) {
            worker.Run<int>({.name = "a stalled read",
                             .owner = owner,
                             .work = stall.Work(),
                             .done = [](int) {},
                             .stop = leave.get_token()});
            ASSERT_TRUE(stepUntil([&] { return *stall.begun == picked; }));
            leave.request_stop();
            ++picked;
        }
        // Then a save, and one more job after it in turn.
        const auto record = [journal = journal](int value) { journal->push_back(value); };
        worker.Run<int>(
            owner, [] { return 1; }, record);
        worker.Run<int>(
            owner, [] { return 2; }, record);
        EXPECT_TRUE(stepUntil([&] { return journal->size() == 2; }));
        EXPECT_THAT(*journal, ElementsAre(1, 2));
    }
    stall.release->count_down();
    // One count down frees the whole row of reads, and the test waits for the last of them before
    // the fixture goes.
    ASSERT_TRUE(stepUntil([&] { return *stall.ended == 2 * Worker::kMostThreads; }));
}

}  // namespace
}  // namespace pintu
