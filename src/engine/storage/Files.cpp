#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/storage/CacheFile.h"

namespace pintu::files {
namespace {

namespace fs = std::filesystem;

bool Succeeded(std::error_code error, std::string_view action, const Path& path) {
    if (error) LOG_ERROR("cannot {} {}: {}", action, path.string(), error.message());
    return !error;
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// Opens the draft for this writer alone, after any other running copy of the game has done with it; else -1.
int OpenDraft(const Path& draft) {
    for (;;) {
        const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (file < 0) return file;
        // Where the file system has no locks, a single writer is served all the same.
        while (::flock(file, LOCK_EX) != 0 && errno == EINTR) continue;
        // The writer before may have renamed the very file that this one was waiting for.
        struct stat opened, named;
        if (::fstat(file, &opened) != 0 || (::stat(draft.c_str(), &named) == 0 && named.st_ino == opened.st_ino))
            return file;
        ::close(file);
    }
}

std::error_code WriteToDisk(int file, std::string_view content, bool waitForDisk) {
    if (::ftruncate(file, 0) != 0) return LastError();
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written >= 0) content.remove_prefix(static_cast<size_t>(written));
        if (written < 0 && errno != EINTR) return LastError();
    }
    return waitForDisk && ::fdatasync(file) != 0 ? LastError() : std::error_code();
}

bool Replace(const Path& path, std::string_view content, bool waitForDisk) {
    if (path.has_parent_path() && !CreateFolders(path.parent_path())) return false;
    // Always the same name, so that the next write uses up a draft that a kill has left behind.
    const Path draft = path.string() + ".part";
    const int file = OpenDraft(draft);
    if (file < 0) return Succeeded(LastError(), "write", path);
    std::error_code error = WriteToDisk(file, content, waitForDisk);
    if (!error) fs::rename(draft, path, error);
    if (error) ::unlink(draft.c_str());
    ::close(file);
    if (!Succeeded(error, "write", path)) return false;
    // The new name is only an entry of the folder in memory until the folder too is synced.
    return !waitForDisk || SyncFolder(path.has_parent_path() ? path.parent_path() : Path("."));
}

std::error_code Sync(const Path& path, int flags) {
    const int file = ::open(path.c_str(), flags | O_CLOEXEC);
    if (file < 0) return LastError();
    std::error_code error;
    while (::fsync(file) != 0) {
        if (errno == EINTR) continue;
        error = LastError();
        break;
    }
    ::close(file);
    return error;
}

}  // namespace

bool IsFile(const Path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool IsFolder(const Path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::optional<Bytes> Read(const Path& path) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    if (size > kLargestRead) {
        LOG_ERROR("cannot read {}: it is too large", path.string());
        return std::nullopt;
    }
    Bytes content(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(content.data(), static_cast<std::streamsize>(size))) {
        LOG_ERROR("cannot read {}: {}", path.string(), LastError().message());
        return std::nullopt;
    }
    return content;
}

bool WriteAtomically(const Path& path, std::string_view content) {
    return Replace(path, content, true);
}

bool WriteCacheFile(const Path& path, std::string_view content) {
    return Replace(path, content, false);
}

bool SyncFolder(const Path& folder) {
    return Succeeded(Sync(folder, O_RDONLY | O_DIRECTORY), "sync the folder", folder);
}

bool SyncFile(const Path& path) {
    return Succeeded(Sync(path, O_RDONLY), "sync", path);
}

bool CreateFolders(const Path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return Succeeded(error, "create the folder", path);
}

bool Remove(const Path& path) {
    std::error_code error;
    // With a trailing slash, the name of a link would mean the folder that it leads to.
    fs::remove_all(path.has_filename() ? path : path.parent_path(), error);
    return Succeeded(error, "remove", path);
}

std::vector<Path> List(const Path& folder) {
    std::vector<Path> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        entries.push_back(it->path());
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

bool SetAside(const Path& path) {
    std::error_code error;
    Path aside = path.string() + ".damaged";
    for (int n = 2; fs::exists(aside, error); ++n) aside = path.string() + ".damaged" + std::to_string(n);
    fs::rename(path, aside, error);
    if (!error) LOG_ERROR("{} is damaged; it was set aside as {}", path.string(), aside.filename().string());
    return Succeeded(error, "set aside the damaged file", path);
}

std::optional<Path> Inside(const Path& root, std::string_view relative) {
    const Path normal = Path(relative).lexically_normal();
    if (normal.empty() || normal.is_absolute() || *normal.begin() == "..") return std::nullopt;
    if (relative.find('\0') != std::string_view::npos) return std::nullopt;
    return root / normal;
}

}  // namespace pintu::files
