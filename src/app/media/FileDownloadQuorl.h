#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/storage/Files.h"
#include "engine/time/Routine.h"

namespace pintu {

/// Downloads one file and resumes where an earlier attempt stopped. The file's length is the only record of progress,
/// so bytes that a later request cannot go on from are removed when a request fails.
class FileDownloadQuorl : public Component {
public:
    /// Returns at once. A download that is still running is given up, so that only one ever writes to the file.
    void Download(std::string url, files::Path filePath);

    /// Once per frame while bytes are being fetched.
    Callback<FileDownloadQuorl&> onProgress;
    Callback<FileDownloadQuorl&> onFinish;
    /// With a text for the player.
    Callback<FileDownloadQuorl&, const std::string&> onFail;

    /// Bytes per second of the running request.
    float downloadSpeed = 0;
    /// How much of the file is on disk.
    int downloadPercent = 0;
    /// What the running request has received.
    uint64_t downloadByte = 0;
    /// The file's size; 0 when the server does not tell.
    uint64_t lengthByte = 0;
    /// A request that has received this much is replaced by a fresh one.
    uint64_t loadedBytes = 1'000'000'000;
    /// The largest file that is taken: a larger one fails at once when its size is known, and otherwise when this much
    /// has come, and is removed. Keeps a server that names no length from filling the disk.
    uint64_t mostBytes = uint64_t{4} << 30;
    /// The last failure was of a file above `mostBytes`, which no other try would mend.
    bool isTooLarge = false;

private:
    Task<> Run(std::string url, files::Path filePath);
    /// One size request and one body request. True when the file needs another round.
    Task<bool> Attempt(std::string url, files::Path filePath);
    void Fail(const std::string& error);

    Handle<Routine> routine_;
};

}  // namespace pintu
