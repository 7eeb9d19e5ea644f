#include "platform/pack/PackInstaller.h"

#include <fcntl.h>

#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/storage/CacheFile.h"

namespace pintu {

bool PackInstaller::PrepareDownload(const std::string& version) const {
    if (files::Read(zipVersionFile()) == version) return true;
    // In this order, the new label is never seen on the old bytes.
    return files::Remove(zipFile()) && files::WriteAtomically(zipVersionFile(), version);
}

void PackInstaller::PrepareUnpack() const {
    files::Remove(stagingFolder());
}

bool PackInstaller::Commit() const {
    const files::Path fresh = stagingFolder() / pack_.filename();
    if (!files::IsFolder(fresh)) {
        LOG_ERROR("{} holds no folder {}", zipFile().string(), pack_.filename().string());
        return false;
    }
    if (::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, pack_.c_str(), RENAME_EXCHANGE) == 0) return true;

    // There is no old pack, or the file system cannot exchange. A kill between the two moves leaves no pack, but the
    // complete zip, from which the next start installs it.
    const files::Path old = files::Path(fresh) += ".old";
    std::rename(pack_.c_str(), old.c_str());
    if (std::rename(fresh.c_str(), pack_.c_str()) == 0) return true;
    LOG_ERROR("cannot replace {}: {}", pack_.string(), std::strerror(errno));
    std::rename(old.c_str(), pack_.c_str());
    return false;
}

bool PackInstaller::HasRoom() const {
    const files::Path probe = stagingFolder() / "probe";
    return files::WriteCacheFile(probe, Bytes(size_t{1} << 20, '\0')) && files::Remove(stagingFolder());
}

void PackInstaller::CleanUp() const {
    for (const files::Path& leftover : {zipFile(), zipVersionFile(), stagingFolder()}) files::Remove(leftover);
}

}  // namespace pintu
