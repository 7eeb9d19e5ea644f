#pragma once

#include "support/TempFolder.h"

namespace pintu {

/// A small ext4 disk of its own, mounted on a folder while this lives, whose state can be taken at any moment as a
/// power cut leaves it: what the file system has sent to the disk, and nothing of what it still holds in memory. The
/// file system commits on its own only once a minute, so that what a test finds there was synced by the program.
/// Only the system's administrator may mount one.
class PowerCutDisk {
public:
    PowerCutDisk();
    ~PowerCutDisk();
    PowerCutDisk(const PowerCutDisk&) = delete;
    PowerCutDisk& operator=(const PowerCutDisk&) = delete;

    bool isMounted() const { return isMounted_; }
    /// Where the disk is mounted.
    files::Path folder() const { return work_.path() / "disk"; }

    /// The disk as the power cut at this moment would leave it, mounted as the next start finds it, after the file
    /// system has replayed its journal. Each cut replaces the one before.
    files::Path Cut();

private:
    TempFolder work_;
    bool isMounted_ = false;
    bool isCutMounted_ = false;
};

}  // namespace pintu
