/*
 * Unpacks an archive on a worker in three passes: list and check every entry, write and sync the
 * files, then sync the folders. UnZipFile gives each job its own progress counters and stop token,
 * which Extract uses without touching the ZipLib object. A failure travels as an exception out of
 * the job and a stop as an early, normal return. GetPercent may be called meanwhile, as the
 * counters are atomic.
 */
#include "app/media/ZipLib.h"

#include <sys/stat.h>
#include <zip.h>

#include <fstream>
#include <set>

#include "engine/core/LateLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

#define LIBZIP(function) PINTU_LATE("libzip.so.4", function)

namespace pintu {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

/// What the smallest file, or a folder, takes of the disk.
constexpr uint64_t kBlockBytes = 4096;

// What the check learned about an entry, kept for the writing pass: the target is already known to
// lie inside the folder, and the size is the declared one.
struct Entry {
    zip_uint64_t index;
    files::Path target;
    uint64_t size;
    bool isFolder;
};

[[noreturn]] void Refuse(std::string_view thing, std::string_view reason) {
    throw std::runtime_error(fmt::format("{}: {}", thing, reason));
}

Archive Open(const files::Path& path) {
    int code = 0;
    Archive archive(LIBZIP(zip_open)(path.c_str(), ZIP_RDONLY, &code), LIBZIP(zip_discard));
    if (archive) return archive;
    zip_error_t error;
    LIBZIP(zip_error_init_with_code)(&error, code);
    // Copied into a string before zip_error_fini, which frees the text that the error holds.
    const std::string reason = LIBZIP(zip_error_strerror)(&error);
    LIBZIP(zip_error_fini)(&error);
    throw std::runtime_error(reason);
}

bool IsPlainFileOrFolder(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    LIBZIP(zip_file_get_external_attributes)(archive, index, 0, &system, &attributes);
    // Unix archives keep the file mode in the upper 16 bits. A link with attributes 0xA1FF0000
    // gives 0xA1FF, masked to 0xA000, which is S_IFLNK and is refused. Type 0, for other systems
    // or a mode without a type, passes.
    const mode_t type = system == ZIP_OPSYS_UNIX ? (attributes >> 16) & S_IFMT : 0;
    return type == 0 || type == S_IFREG || type == S_IFDIR;
}

/// Every entry with its place under the folder, which exists. Throws at the first that must not be unpacked.
std::vector<Entry> ListEntries(zip_t* archive, const files::Path& folder, const ZipLimits& limits) {
    std::vector<Entry> entries;
    uintmax_t room = std::filesystem::space(folder).available;
    uint64_t total = 0;
    // The library's count is signed, and cmp_less keeps a negative one from turning into a huge
    // unsigned number.
    for (zip_uint64_t index = 0; std::cmp_less(index, LIBZIP(zip_get_num_entries)(archive, 0)); ++index) {
        zip_stat_t info;
        if (LIBZIP(zip_stat_index)(archive, index, 0, &info) != 0)
            throw std::runtime_error(LIBZIP(zip_strerror)(archive));
        const std::string_view name = info.name;
        const auto target = files::Inside(folder, name);
        if (!target) Refuse(name, "leads out of the folder");
        if (!IsPlainFileOrFolder(archive, index)) Refuse(name, "is a link or a device");
        // Compared before the subtraction, so the unsigned room cannot wrap below zero. It shrinks
        // with each entry, so the files must fit together and not just one by one.
        if (info.size > room) Refuse(name, "does not fit on the disk");
        room -= info.size;
        // With a mostRatio of 100, an entry packed to 50,000 bytes may declare up to 5,000,000.
        // Multiplying instead of dividing also covers a packed size of zero, which allows nothing
        // above the allowance.
        if (info.size > limits.ratioAllowance &&
            static_cast<double>(info.size) > limits.mostRatio * static_cast<double>(info.comp_size)) {
            Refuse(name, fmt::format("would unpack {} bytes to {}, more than {} times as many", info.comp_size,
                                     info.size, limits.mostRatio));
        }
        // Counting at least a block stops floods of tiny entries: 1,000 empty files count as
        // 4,096,000 bytes.
        total += std::max(info.size, kBlockBytes);
        if (total > limits.mostBytes) {
            Refuse(name, fmt::format("takes the archive beyond {} bytes unpacked", limits.mostBytes));
        }
        entries.push_back({index, *target, info.size, name.ends_with('/')});
    }
    return entries;
}

}  // namespace

ZipLib& ZipLib::main() {
    return RunLocal<ZipLib>();
}

ZipLib::~ZipLib() {
    stop_.request_stop();
}

void ZipLib::UnZipFile(files::Path zipPath, files::Path outPath, ZipLimits limits) {
    // The old job must be told to stop before its source is replaced, or nothing could reach it
    // any more. A stop source cannot be reset, so the next job needs a new one.
    stop_.request_stop();
    stop_ = {};
    progress_ = std::make_shared<Progress>();
    std::string name = "the unpacking of " + zipPath.string();
    // Whatever goes wrong, the finish call comes, with failure; a job given up hears nothing.
    worker_.Run<bool>({
        .name = std::move(name),
        .owner = *this,
        .work =
            [=, progress = progress_](const std::stop_token& stop) {
                Extract(zipPath, outPath, limits, *progress, stop);
                LOG_DEBUG("decompress: {}", !stop.stop_requested());
                // Extract returns normally when it is stopped, so the token has to tell a finished
                // job from one given up.
                return !stop.stop_requested();
            },
        .done = [this](bool isSuccess) { onFinish(isSuccess); },
        .failed = false,
        .stop = stop_.get_token(),
    });
}

int ZipLib::GetPercent() const {
    const int64_t done = progress_->filesDone;
    const int64_t total = progress_->totalFile;
    LOG_DEBUG("ZipLib progress={} progress2={} totalFile={}", done, progress_->bytesDone.load(), total);
    // Files count equally whatever their size: one of three done gives 33. The total is zero until
    // the entries are listed, and stays so for an archive of folders alone.
    return total == 0 ? 0 : static_cast<int>(done * 100 / total);
}

void ZipLib::Extract(const files::Path& zipPath, const files::Path& outPath, const ZipLimits& limits,
                     Progress& progress, const std::stop_token& stop) {
    const Archive archive = Open(zipPath);
    // Must come before the listing, which asks for the free space of this folder.
    std::filesystem::create_directories(outPath);
    const std::vector<Entry> entries = ListEntries(archive.get(), outPath, limits);
    progress.totalFile = std::ranges::count(entries, false, &Entry::isFolder);

    std::vector<char> buffer(256 << 10);
    for (const Entry& entry : entries) {
        // An archive need not list a folder before the files in it, so the parent is created here
        // as well.
        std::filesystem::create_directories(entry.isFolder ? entry.target : entry.target.parent_path());
        if (entry.isFolder) continue;

        const std::string name = entry.target.string();
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> packed(
            LIBZIP(zip_fopen_index)(archive.get(), entry.index, 0), LIBZIP(zip_fclose));
        if (!packed) Refuse(name, LIBZIP(zip_strerror)(archive.get()));
        std::ofstream file(entry.target, std::ios::binary);
        uint64_t written = 0;
        // Reading on to the very end is what makes the library test the checksum.
        while (const zip_int64_t count = LIBZIP(zip_fread)(packed.get(), buffer.data(), buffer.size())) {
            if (stop.stop_requested()) return;
            // An error is a negative count, which also enters the loop. It must be caught before
            // the cast below makes it a huge number.
            if (count < 0) Refuse(name, LIBZIP(zip_file_strerror)(packed.get()));
            written += static_cast<uint64_t>(count);
            // The directory's sizes were held to the limits; this holds the bytes to the directory.
            if (written > entry.size) Refuse(name, "is larger than the archive says");
            if (!file.write(buffer.data(), count)) break;
            progress.bytesDone += static_cast<uint64_t>(count);
        }
        // Closing flushes the last bytes and can fail itself, so the stream is tested after it.
        // The same test reports a write that broke out of the loop.
        file.close();
        if (stop.stop_requested()) return;
        if (!file) Refuse(name, "cannot be written");
        // Before the files take the place of others, they are on the disk, or a power cut could leave them empty.
        if (!files::SyncFile(entry.target)) Refuse(name, "cannot be synced");
        ++progress.filesDone;
    }
    // And so is each folder's list of them.
    std::set<files::Path> folders{outPath};
    for (const Entry& entry : entries) {
        // Climbs from the entry's folder up to outPath: "a/b/c.txt" adds "a/b" and "a" under it,
        // and the set drops repeats. The has_relative_path test ends the climb at the root, whose
        // parent is itself, should outPath never compare equal.
        for (files::Path folder = entry.isFolder ? entry.target : entry.target.parent_path();
             folder != outPath && folder.has_relative_path(); folder = folder.parent_path()) {
            folders.insert(folder);
        }
    }
    for (const files::Path& folder : folders) {
        if (stop.stop_requested()) return;
        if (!files::SyncFolder(folder)) Refuse(folder.string(), "cannot be synced");
    }
}

}  // namespace pintu
