#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/storage/Files.h"
#include "engine/time/Routine.h"

namespace pintu {

/// Downloads one file and resumes where an earlier attempt stopped. The file's length is the only record of progress,
/// so bytes that a later request cannot go on from are removed when a request fails. A server that names no length
/// is asked for the rest all the same; one that then sends the whole file again starts it afresh.
class FileDownloadQuorl : public Component {
public:
    /// Returns at once. A download that is still running is given up, so that only one ever writes to the file.
    void Download(std::string url, files::Path filePath);

    /// Once per frame while bytes are being fetched.
    Callback<FileDownloadQuorl&> onProgress;
    Callback<FileDownloadQuorl&> onFinish;
    /// With what went wrong, in the developer's words and as it was logged, such as
    /// "下载失败Cannot write CloudRes.zip". It is no text for the player: the caller shows words of its own.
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
    /// A request that could not finish within this many seconds of the game's clock is stopped, once it has run
    /// `judgeAfterSeconds`, or at once when its pace would not bring the rest in time. 0 bounds nothing. Its bytes stay
    /// when a later request can go on from them.
    double mostSeconds = 0;
    double judgeAfterSeconds = 20;
    /// The last failure was such a stop: another try now would be as slow.
    bool isTooSlow = false;

private:
    Task<> Run(std::string url, files::Path filePath);
    /// One size request and one body request. True when the file needs another round.
    Task<bool> Attempt(std::string url, files::Path filePath);
    bool IsTooSlow(double elapsed, uint64_t onDisk) const;
    void Fail(const std::string& error);

    Handle<Routine> routine_;
};

}  // namespace pintu
