#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "engine/storage/Files.h"

namespace pintu {

/// Keeps a folder to one running process, which a later one can ask to come to the front. The system lets go of the
/// lock when the process ends, however it ends, so a kill leaves nothing stale behind.
class FolderLock {
public:
    /// Calls a function on a thread of its own each time a later process knocks, until it is dropped.
    class Listener {
    public:
        Listener(int pipe, std::function<void()> onKnock);
        ~Listener();
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;

    private:
        void Run() const;

        const int pipe_;
        const int stop_;
        const std::function<void()> onKnock_;
        std::thread thread_;
    };

    /// None when another process holds the folder; that one has been asked to come forward by then. Where the folder
    /// cannot hold a lock file at all, as on a disk that cannot be written, the run goes on unguarded. The holder's
    /// name is kept in the lock file where it can be written, for `HolderOf`.
    static std::optional<FolderLock> Take(const files::Path& folder, std::string_view holder = {});
    /// The name that the process holding the folder gave; empty when it gave none or it cannot be read.
    static std::string HolderOf(const files::Path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    ~FolderLock();

    /// `onKnock` runs on the listener's thread, for as long as the answer lives. None while the folder is unguarded.
    std::unique_ptr<Listener> Listen(std::function<void()> onKnock) const;

private:
    FolderLock(files::Path folder, int file) : folder_(std::move(folder)), file_(file) {}

    files::Path folder_;
    /// -1 while the folder is unguarded.
    int file_ = -1;
};

}  // namespace pintu
