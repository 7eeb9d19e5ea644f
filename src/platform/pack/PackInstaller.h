#pragma once

#include <string>

#include "app/media/ZipLib.h"
#include "engine/storage/Files.h"

namespace pintu {

/// The files around the resource pack while a new one is put in place. Wherever the app is killed, or the power cut,
/// the pack folder holds the whole old pack or the whole new one, and the next start carries on. The pack keeps a list
/// of its files and their sizes, so that one that lost a file is fetched again rather than used damaged.
class PackInstaller {
public:
    /// The largest pack, as its download and unpacked. The game's own packs unpack to 17.3 MB at most, nearly all of
    /// it pictures that hardly compress, and none of their entries is squeezed more than 7 times (docs/services.md).
    static constexpr uint64_t kMostBytes = uint64_t{64} << 20;
    static constexpr ZipLimits kUnpackLimits{.mostBytes = kMostBytes, .mostRatio = 20};
    /// The list of the pack's files, inside the pack, so that it changes places with the pack.
    static constexpr char kListName[] = ".installed";

    explicit PackInstaller(files::Path packFolder) : pack_(std::move(packFolder)) {}

    files::Path zipFile() const { return Beside(".zip"); }
    /// Where the zip is unpacked.
    files::Path stagingFolder() const { return Beside(".new"); }

    /// Keeps a partial download only when it is of this version. False when the disk refuses.
    bool PrepareDownload(const std::string& version) const;
    /// Clears what an interrupted unpacking left.
    void PrepareUnpack() const;
    /// Exchanges the unpacked pack, whose files are on the disk, for the old one, and waits until that is on the disk
    /// too. False, with the old one kept, when the zip held no pack. It may take seconds on a slow disk, so it is for a
    /// thread beside the frame loop: it touches nothing but files.
    bool Commit() const;
    /// Whether the pack holds each file that it was installed with, of the size that it had. A pack from before such
    /// lists holds no empty file.
    bool IsWhole() const;
    /// False when the disk is full or cannot be written to.
    bool HasRoom() const;
    /// Removes everything but the pack itself.
    void CleanUp() const;

private:
    files::Path Beside(std::string_view suffix) const { return files::Path(pack_) += suffix; }
    files::Path zipVersionFile() const { return Beside(".zip.version"); }

    files::Path pack_;
};

}  // namespace pintu
