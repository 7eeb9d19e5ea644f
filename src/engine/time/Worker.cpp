#include "engine/time/Worker.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

namespace pintu {
namespace {

using Moment = std::chrono::steady_clock::time_point;

std::chrono::steady_clock::duration Seconds(double seconds) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

struct Worker::Entry {
    std::string name;
    Owner owner;
    /// The caller's.
    std::stop_token stop;
    std::function<void(const std::stop_token&)> work;
    std::function<void()> done;
    Dispatcher::Busy busy;
    /// What the work watches: asked when the job is given up, and at the end of the run.
    std::stop_source ending;
    Moment began;
    bool isGivenUp = false;
};

struct Worker::Line {
    std::mutex lock;
    std::condition_variable wake;
    std::deque<std::shared_ptr<Entry>> waiting;
    std::vector<std::shared_ptr<Entry>> inHand;
    int threads = 0;
    int idle = 0;
    /// None once the worker has gone: nothing is posted after that.
    Dispatcher* dispatcher = nullptr;
    bool isEnding = false;

    /// Under the lock. The next job may begin when each in hand is given up or has had its patience; else this answers
    /// when the first patience runs out.
    std::optional<Moment> TurnComes() const {
        std::optional<Moment> turn;
        for (const auto& entry : inHand) {
            if (entry->isGivenUp) continue;
            const Moment patience = entry->began + Seconds(kPatience);
            if (patience > std::chrono::steady_clock::now()) turn = std::min(turn.value_or(patience), patience);
        }
        return turn;
    }

    /// Under the lock. A job that waits gets a thread of its own, but for past `kMostThreads`. Threads that hold jobs
    /// given up do not count, since they may stay blocked for good: else a few stalled files would hold up every later
    /// job, saves among them.
    bool NeedsThread() const {
        const auto stuck = std::ranges::count_if(inHand, [](const auto& entry) { return entry->isGivenUp; });
        return std::cmp_less(idle, waiting.size()) && threads - stuck < kMostThreads;
    }

    /// Under the lock.
    static void StartThread(const std::shared_ptr<Line>& line) {
        ++line->threads;
        std::thread([line] { Serve(line); }).detach();
    }

    /// Under the lock.
    static void GiveUp(Entry& entry) {
        if (entry.isGivenUp) return;
        entry.isGivenUp = true;
        entry.ending.request_stop();
        // Nobody will hear it, so a stepped clock need not wait for it.
        entry.busy.reset();
    }
};

Worker& Worker::main() {
    return RunLocal<Worker>();
}

Worker::Worker() : line_(std::make_shared<Line>()) {
    line_->dispatcher = &dispatcher_;
}

Worker::~Worker() {
    std::vector<std::shared_ptr<Entry>> dropped;
    std::vector<std::string> left;
    {
        std::unique_lock guard(line_->lock);
        line_->isEnding = true;
        dropped.assign(line_->waiting.begin(), line_->waiting.end());
        line_->waiting.clear();
        for (const auto& entry : line_->inHand) entry->ending.request_stop();
        line_->wake.notify_all();
        line_->wake.wait_for(guard, Seconds(kGraceAtEnd), [this] { return line_->threads == 0; });
        for (const auto& entry : line_->inHand) {
            left.push_back(entry->name);
            entry->busy.reset();
        }
        line_->dispatcher = nullptr;
    }
    if (!left.empty()) LOG_ERROR("the end of the run left {} still blocked", fmt::join(left, ", "));
}

void Worker::Queue(std::string name, Owner owner, std::stop_token stop,
                   std::function<void(const std::stop_token&)> work, std::function<void()> done) {
    auto entry = std::make_shared<Entry>();
    entry->name = std::move(name);
    entry->owner = std::move(owner);
    entry->stop = std::move(stop);
    entry->work = std::move(work);
    entry->done = std::move(done);
    // Marked busy until the result is posted, so that a stepped clock waits for it as it does for a request.
    entry->busy = dispatcher_.MarkBusy();
    std::vector<std::shared_ptr<Entry>> dropped;
    const std::lock_guard guard(line_->lock);
    // Owners can only be asked here, on the main thread: any that went meanwhile give up their jobs.
    for (const auto& inHand : line_->inHand) {
        if (!inHand->owner.isAlive()) Line::GiveUp(*inHand);
    }
    std::erase_if(line_->waiting, [&](const auto& waiting) {
        const bool isGone = !waiting->owner.isAlive();
        if (isGone) dropped.push_back(waiting);
        return isGone;
    });
    line_->waiting.push_back(std::move(entry));
    // A thread that waits may not have woken to take the job before: each job that waits has one of its own.
    if (line_->NeedsThread()) Line::StartThread(line_);
    line_->wake.notify_all();
}

void Worker::Serve(const std::shared_ptr<Line>& line) {
    std::unique_lock guard(line->lock);
    for (;;) {
        if (std::ranges::any_of(line->waiting, [](const auto& entry) { return entry->stop.stop_requested(); })) {
            // Let go of them outside the lock, as of every job: what their closures hold may start another job.
            std::vector<std::shared_ptr<Entry>> dropped;
            std::erase_if(line->waiting, [&](const auto& entry) {
                const bool isStopped = entry->stop.stop_requested();
                if (isStopped) dropped.push_back(entry);
                return isStopped;
            });
            guard.unlock();
            dropped.clear();
            guard.lock();
            continue;
        }
        if (line->isEnding) break;
        if (line->waiting.empty()) {
            // One thread waits for the next job; the others end.
            if (line->idle > 0) break;
            ++line->idle;
            line->wake.wait(guard);
            --line->idle;
            continue;
        }
        if (const std::optional<Moment> turn = line->TurnComes()) {
            ++line->idle;
            line->wake.wait_until(guard, *turn);
            --line->idle;
            continue;
        }
        std::shared_ptr<Entry> entry = std::move(line->waiting.front());
        line->waiting.pop_front();
        entry->began = std::chrono::steady_clock::now();
        line->inHand.push_back(entry);
        guard.unlock();
        Do(line, entry);
        entry.reset();
        guard.lock();
    }
    --line->threads;
    line->wake.notify_all();
}

void Worker::Do(const std::shared_ptr<Line>& shared, const std::shared_ptr<Entry>& entry) {
    Line& line = *shared;
    // A job that fails for want of memory, a library or the like is that job's failure. One whose own logic broke is
    // also a fault of the game's, which tests fail on.
    std::optional<std::string> fault;
    {
        // Made outside the lock, as it runs at once when the stop was asked already.
        const std::stop_callback onStop(entry->stop, [&shared, &entry = *entry] {
            const std::lock_guard guard(shared->lock);
            Line::GiveUp(entry);
            if (!shared->isEnding && shared->NeedsThread()) Line::StartThread(shared);
            shared->wake.notify_all();
        });
        try {
            entry->work(entry->ending.get_token());
        } catch (const std::logic_error& error) {
            fault = fmt::format("{} failed: {}", entry->name, error.what());
        } catch (const std::exception& error) {
            LOG_ERROR("{} failed: {}", entry->name, error.what());
        } catch (...) {
            fault = fmt::format("{} failed with what is not an exception", entry->name);
        }
    }
    const std::lock_guard guard(line.lock);
    std::erase(line.inHand, entry);
    if (!entry->isGivenUp && line.dispatcher) {
        if (fault) line.dispatcher->Post(entry->owner, [fault = *fault] { Faults::main().Report(fault); });
        line.dispatcher->Post(std::move(entry->owner), std::move(entry->done));
    } else if (fault) {
        LOG_ERROR("{}", *fault);
    }
    entry->busy.reset();
    line.wake.notify_all();
}

}  // namespace pintu
