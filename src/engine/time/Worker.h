#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include "engine/core/Handle.h"
#include "engine/time/Dispatcher.h"

namespace pintu {

/// Does work that would hold up a frame, such as reading a long answer, decoding a picture or unpacking an archive, on
/// threads beside the frame loop, and hands each result back to the main thread, to its owner, and to nobody once that
/// owner is gone. It is the one place where such work is owned, stopped and contained:
/// - Jobs run one at a time and in turn. One that has run for `kPatience` lets the next begin beside it, so that a
///   file on a share that stalls, or a long unpacking, holds up no other job for long.
/// - A job whose stop is asked, or whose owner is gone, is given up: the next begins at once, the given-up work is
///   asked to stop, and its result is dropped.
/// - A job that throws, or runs out of memory, is that job's failure: it is logged with the job's name, and its owner
///   hears the job's failed answer, as it would of any other failure of that job. Where the job's own logic broke (a
///   std::logic_error, or a throw of what is no exception), that is also a fault of the game's, as in the frame loop.
/// - The end of the run stops every job, waits `kGraceAtEnd` for those in hand, and leaves any still blocked to end on
///   their own, with nobody to hear them.
///
///     Worker::main().Run<Apps>(*this, [data = std::move(data)] { return Read(data); },
///                              [this](Apps apps) { Show(apps); });
class Worker {
public:
    static constexpr double kPatience = 2;
    static constexpr double kGraceAtEnd = 0.5;
    /// Threads at work on jobs that are not given up; past this, jobs wait for one. A thread left blocked in a job
    /// that was given up does not count, so that stalled reads never hold up what comes after them, saves among it.
    static constexpr int kMostThreads = 8;

    /// One job in full.
    template <class T>
    struct Job {
        /// Names the job in the log: "the decode of album.jpg".
        std::string name;
        Owner owner;
        /// Runs beside the frame loop and may touch nothing that the main thread uses. Its token is asked once the
        /// job is given up, or the run ends; work that can end early watches it.
        std::function<T(const std::stop_token&)> work;
        /// Runs on the main thread, in a later frame, unless the owner is gone by then or the job was given up.
        std::function<void(T)> done;
        /// What `done` hears when the work throws.
        T failed{};
        /// Asked by whoever started the job, to give it up.
        std::stop_token stop;
    };

    static Worker& main();
    Worker();
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    template <class T>
    void Run(Job<T> job) {
        auto result = std::make_shared<std::optional<T>>();
        Queue(
            std::move(job.name), std::move(job.owner), std::move(job.stop),
            [work = std::move(job.work), result](const std::stop_token& stop) { *result = work(stop); },
            [done = std::move(job.done), failed = std::move(job.failed), result]() mutable {
                done(*result ? std::move(**result) : std::move(failed));
            });
    }

    /// A job that cannot be stopped; one that throws answers the empty value of its type.
    template <class T>
    void Run(Owner owner, std::function<T()> work, std::function<void(T)> done) {
        Run<T>({.name = "work beside the frame loop",
                .owner = std::move(owner),
                .work = [work = std::move(work)](const std::stop_token&) { return work(); },
                .done = std::move(done)});
    }

private:
    struct Entry;
    struct Line;

    void Queue(std::string name, Owner owner, std::stop_token stop, std::function<void(const std::stop_token&)> work,
               std::function<void()> done);
    static void Serve(const std::shared_ptr<Line>& line);
    static void Do(const std::shared_ptr<Line>& line, const std::shared_ptr<Entry>& entry);

    Dispatcher& dispatcher_ = Dispatcher::main();  // Asked for first, so it outlives the worker.
    /// Shared with the threads, so that a thread left blocked at the end of the run finds it still there.
    std::shared_ptr<Line> line_;
};

}  // namespace pintu
