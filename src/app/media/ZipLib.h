#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

#include "engine/core/Callback.h"
#include "engine/storage/Files.h"

namespace pintu {

/// Unpacks a zip archive on a worker thread while the main thread watches its progress.
class ZipLib : public Tracked {
public:
    static ZipLib& main();

    /// Returns at once; a job that still runs is given up. An archive that holds a link, or an entry that leads out of
    /// the folder, is refused before anything is written. After any other failure the folder may be partly filled.
    void UnZipFile(files::Path zipPath, files::Path outPath);
    /// The share of the files that is done.
    int GetPercent() const;

    /// Called on the main thread, with whether every file came out whole.
    Callback<bool> onFinish;

private:
    void Extract(const files::Path& zipPath, const files::Path& outPath, const std::stop_token& stop);

    std::atomic<int64_t> totalFile_ = 0;
    std::atomic<int64_t> filesDone_ = 0;
    std::atomic<uint64_t> bytesDone_ = 0;
    /// Last, so that it is stopped and joined while the counters still exist.
    std::jthread threadZip_;
};

}  // namespace pintu
