#include "platform/pack/PackInstaller.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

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

namespace {

namespace fs = std::filesystem;

/// Each plain file under the folder but the list, with its size: one line of the size and the path within the folder.
std::string ListFiles(const files::Path& folder, std::string_view listName) {
    std::vector<std::string> lines;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code unsized;
        const uintmax_t size = it->is_regular_file(unsized) ? it->file_size(unsized) : 0;
        const std::string name = it->path().lexically_relative(folder).generic_string();
        if (it->is_regular_file(unsized) && !unsized && name != listName)
            lines.push_back(fmt::format("{}\t{}", size, name));
    }
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

}  // namespace

bool PackInstaller::Commit() const {
    const files::Path fresh = stagingFolder() / pack_.filename();
    if (!files::IsFolder(fresh)) {
        LOG_ERROR("{} holds no folder {}", zipFile().string(), pack_.filename().string());
        return false;
    }
    // Its files are on the disk already, as the unpacking left them; so is this list, and the folder that lists both.
    if (!files::WriteAtomically(fresh / kListName, ListFiles(fresh, kListName))) return false;
    // Until the folder that holds the packs is synced, a power cut may undo the exchange, or leave neither name.
    const files::Path home = pack_.has_parent_path() ? pack_.parent_path() : files::Path(".");
    // Once the new pack has its name it is the one in use, even where a sync fails (which is logged): were it taken
    // for a failure, the tables read from the old pack would stay. A power cut that undoes it meets the next start's
    // check of the pack's files.
    if (::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, pack_.c_str(), RENAME_EXCHANGE) == 0) {
        files::SyncFolder(home);
        files::SyncFolder(stagingFolder());
        return true;
    }

    // There is no old pack, or the file system cannot exchange. A kill between the two moves leaves no pack, but the
    // complete zip, from which the next start installs it.
    const files::Path old = files::Path(fresh) += ".old";
    std::rename(pack_.c_str(), old.c_str());
    if (std::rename(fresh.c_str(), pack_.c_str()) == 0) {
        files::SyncFolder(home);
        return true;
    }
    LOG_ERROR("cannot replace {}: {}", pack_.string(), std::strerror(errno));
    std::rename(old.c_str(), pack_.c_str());
    return false;
}

bool PackInstaller::IsWhole() const {
    const auto list = files::Read(pack_ / kListName);
    if (!list) {
        const std::string found = ListFiles(pack_, kListName);
        const bool hasEmpty = found.starts_with("0\t") || found.find("\n0\t") != std::string::npos;
        if (hasEmpty) LOG_ERROR("the resource pack {} holds an empty file", pack_.string());
        return !hasEmpty;
    }
    for (const std::string_view line : Split(*list, '\n')) {
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        const auto file = files::Inside(pack_, line.substr(tab + 1));
        std::error_code error;
        const uintmax_t size = file ? fs::file_size(*file, error) : 0;
        if (file && !error && std::to_string(size) == line.substr(0, tab)) continue;
        LOG_ERROR("the resource pack {} has lost {} as it was installed", pack_.string(), line.substr(tab + 1));
        return false;
    }
    return true;
}

bool PackInstaller::HasRoom() const {
    const files::Path probe = stagingFolder() / "probe";
    return files::WriteCacheFile(probe, Bytes(size_t{1} << 20, '\0')) && files::Remove(stagingFolder());
}

void PackInstaller::CleanUp() const {
    for (const files::Path& leftover : {zipFile(), zipVersionFile(), stagingFolder()}) files::Remove(leftover);
}

}  // namespace pintu
