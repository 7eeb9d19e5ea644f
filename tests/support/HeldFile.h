#pragma once

#include <csignal>
#include <string_view>

#include "engine/storage/Files.h"

namespace pintu {

/// A plain file that this process holds as a file server holds one for a client that has it open: whoever else
/// opens it waits until it is let go, or the system's patience with the holder runs out, which takes most of a
/// minute. So a test has a picture that blocks as one on a share that stalls, without a share.
class HeldFile {
public:
    HeldFile(files::Path path, std::string_view content);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    const files::Path& path() const { return path_; }
    /// Somebody has tried to open it since it was held.
    bool isAskedFor() const;
    void LetGo();

private:
    files::Path path_;
    int descriptor_ = -1;
    /// The system tells the holder by a signal, which would end the process.
    void (*previous_)(int) = SIG_DFL;
};

}  // namespace pintu
