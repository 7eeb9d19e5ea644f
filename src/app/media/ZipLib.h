#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <stop_token>

#include "engine/core/Callback.h"
#include "engine/storage/Files.h"
#include "engine/time/Worker.h"

namespace pintu {

/// How much an archive may unpack to, judged on the sizes that its directory declares. As the directory can lie, each
/// entry is also stopped while it unpacks as soon as it passes its declared size.
struct ZipLimits {
    /// All entries together, each counted as at least one block of the disk.
    uint64_t mostBytes = UINT64_MAX;
    /// Unpacked to packed size of one entry that unpacks to more than `ratioAllowance`: a small text may squeeze
    /// well, but only a bomb squeezes many bytes that far.
    double mostRatio = 1e9;
    uint64_t ratioAllowance = 64 << 10;
};

/// Unpacks a zip archive beside the frame loop while the main thread watches its progress.
class ZipLib : public Tracked {
public:
    static ZipLib& main();
    ~ZipLib() override;

    /// Returns at once; a job that still runs is given up. An archive that holds a link, an entry that leads out of the
    /// folder, or sizes beyond the limits, is refused before anything is written. After any other failure, such as an
    /// entry that turns out larger than the archive's directory says, the folder may be partly filled.
    void UnZipFile(files::Path zipPath, files::Path outPath, ZipLimits limits = {});
    /// The share of the files that is done.
    int GetPercent() const;

    /// Called on the main thread, with whether every file came out whole. Then every file and folder that came out is
    /// on the disk, synced.
    Callback<bool> onFinish;

private:
    /// Written by the job in hand and read by the main thread; each job has its own, so that one given up cannot
    /// count into the next.
    struct Progress {
        std::atomic<int64_t> totalFile = 0;
        std::atomic<int64_t> filesDone = 0;
        std::atomic<uint64_t> bytesDone = 0;
    };

    static void Extract(const files::Path& zipPath, const files::Path& outPath, const ZipLimits& limits,
                        Progress& progress, const std::stop_token& stop);

    Worker& worker_ = Worker::main();  // Asked for first, so it outlives the unpacking.
    std::shared_ptr<Progress> progress_ = std::make_shared<Progress>();
    std::stop_source stop_;
};

}  // namespace pintu
