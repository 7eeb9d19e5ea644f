#include "support/PowerCutDisk.h"

#include <sys/mount.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace pintu {
namespace {

bool Run(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Quoted(const files::Path& path) {
    return "'" + path.string() + "'";
}

}  // namespace

PowerCutDisk::PowerCutDisk() {
    const files::Path image = work_.path() / "disk.img";
    files::CreateFolders(folder());
    // No commits of its own in the time of a test, nor discards that would sync.
    isMounted_ = Run("truncate -s 32M " + Quoted(image)) && Run("mkfs.ext4 -q -F " + Quoted(image)) &&
                 Run("mount -o loop,commit=60 " + Quoted(image) + " " + Quoted(folder()));
}

PowerCutDisk::~PowerCutDisk() {
    if (isCutMounted_) ::umount2((work_.path() / "cut").c_str(), MNT_DETACH);
    if (isMounted_) ::umount2(folder().c_str(), MNT_DETACH);
}

files::Path PowerCutDisk::Cut() {
    const files::Path cut = work_.path() / "cut", image = work_.path() / "cut.img";
    if (isCutMounted_) ::umount2(cut.c_str(), MNT_DETACH);
    isCutMounted_ = false;
    // The loop device writes what it is sent into the image at once; what the file system keeps in memory it has
    // not sent.
    std::error_code error;
    std::filesystem::copy_file(work_.path() / "disk.img", image, std::filesystem::copy_options::overwrite_existing,
                               error);
    files::CreateFolders(cut);
    isCutMounted_ = !error && Run("mount -o loop " + Quoted(image) + " " + Quoted(cut));
    if (!isCutMounted_) LOG_ERROR("cannot mount the disk as the power cut left it");
    return cut;
}

}  // namespace pintu
