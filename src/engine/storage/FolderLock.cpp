#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"

namespace pintu {
namespace {

constexpr char kLockName[] = "running.lock";
/// A named pipe, which the holder reads while it listens.
constexpr char kKnockName[] = "running.knock";

/// Asks the holder to come forward. One that does not listen, or not yet, is not asked.
void Knock(const files::Path& folder) {
    const int pipe = ::open((folder / kKnockName).c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (pipe < 0) return;
    struct stat kind {};
    if (::fstat(pipe, &kind) == 0 && S_ISFIFO(kind.st_mode)) {
        constexpr char kKnock = '!';
        if (::write(pipe, &kKnock, 1) != 1) LOG_DEBUG("The knock on {} went unheard", folder.string());
    }
    ::close(pipe);
}

int LockOrError(int file) {
    int result = 0;
    while ((result = ::flock(file, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) continue;
    return result == 0 ? 0 : errno;
}

/// Reading is enough for a lock, so a lock file that cannot be written still serves, only without the holder's name.
int OpenLockFile(const files::Path& name, bool& isWritable) {
    constexpr int kFlags = O_CREAT | O_CLOEXEC | O_NOFOLLOW;
    int file = ::open(name.c_str(), O_RDWR | kFlags, 0644);
    isWritable = file >= 0;
    if (file < 0 && (errno == EACCES || errno == EROFS)) file = ::open(name.c_str(), O_RDONLY | kFlags, 0644);
    return file;
}

/// Only while it holds the lock, so that a refused process never blanks the name of the holder.
void WriteHolder(int file, std::string_view holder) {
    if (::ftruncate(file, 0) != 0 || ::pwrite(file, holder.data(), holder.size(), 0) != ssize_t(holder.size())) {
        LOG_DEBUG("The lock file keeps no holder's name: {}", std::strerror(errno));
    }
}

}  // namespace

std::optional<FolderLock> FolderLock::Take(const files::Path& folder, std::string_view holder) {
    files::CreateFolders(folder);
    bool isWritable = false;
    const int file = OpenLockFile(folder / kLockName, isWritable);
    const int error = file < 0 ? errno : LockOrError(file);
    if (error == 0) {
        if (isWritable) WriteHolder(file, holder);
        return FolderLock(folder, file);
    }
    if (file >= 0) ::close(file);
    if (error == EWOULDBLOCK) {
        Knock(folder);
        return std::nullopt;
    }
    LOG_DEBUG("The folder {} goes unguarded: {}", folder.string(), std::strerror(error));
    return FolderLock(folder, -1);
}

std::string FolderLock::HolderOf(const files::Path& folder) {
    constexpr size_t kLongestName = 64;
    std::string name = files::Read(folder / kLockName).value_or("").substr(0, kLongestName);
    // Only a plain name is shown; anything else is some other file's.
    const bool isPlain =
        std::ranges::all_of(name, [](char c) { return std::isalnum(uint8_t(c)) || c == '-' || c == '_'; });
    return isPlain ? name : std::string();
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : folder_(std::move(other.folder_)), file_(std::exchange(other.file_, -1)) {}

FolderLock::~FolderLock() {
    if (file_ >= 0) ::close(file_);
}

std::unique_ptr<FolderLock::Listener> FolderLock::Listen(std::function<void()> onKnock) const {
    if (file_ < 0) return nullptr;
    // Only the holder of the lock comes here, so what lies at that name is its own, or left by one that was killed.
    const files::Path name = folder_ / kKnockName;
    struct stat kind {};
    if (::lstat(name.c_str(), &kind) == 0 && !S_ISFIFO(kind.st_mode)) files::Remove(name);
    if (::mkfifo(name.c_str(), 0600) != 0 && errno != EEXIST) {
        LOG_DEBUG("Cannot make {}: {}", name.string(), std::strerror(errno));
        return nullptr;
    }
    // Open for writing too, so that the pipe does not read as closed each time a knocking process has gone.
    const int pipe = ::open(name.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (pipe < 0) {
        LOG_DEBUG("Cannot open {}: {}", name.string(), std::strerror(errno));
        return nullptr;
    }
    return std::make_unique<Listener>(pipe, std::move(onKnock));
}

FolderLock::Listener::Listener(int pipe, std::function<void()> onKnock)
    : pipe_(pipe), stop_(::eventfd(0, EFD_CLOEXEC)), onKnock_(std::move(onKnock)) {
    // Without a way to stop it, no thread is started: knocks then go unheard.
    if (stop_ >= 0) thread_ = std::thread([this] { Run(); });
}

FolderLock::Listener::~Listener() {
    if (thread_.joinable()) {
        constexpr uint64_t kStop = 1;
        while (::write(stop_, &kStop, sizeof kStop) < 0 && errno == EINTR) continue;
        thread_.join();
    }
    ::close(pipe_);
    if (stop_ >= 0) ::close(stop_);
}

void FolderLock::Listener::Run() const {
    for (;;) {
        pollfd waits[] = {{pipe_, POLLIN, 0}, {stop_, POLLIN, 0}};
        if (::poll(waits, std::size(waits), -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (waits[1].revents != 0) return;
        // Knocks that come together are answered once.
        char knocks[64];
        bool wasKnocked = false;
        while (::read(pipe_, knocks, sizeof knocks) > 0) wasKnocked = true;
        if (wasKnocked) onKnock_();
    }
}

}  // namespace pintu
