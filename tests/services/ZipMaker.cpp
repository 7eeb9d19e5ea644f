/*
 * Builds an archive with libzip in a temporary folder and returns its bytes. The loop only
 * registers the entries; their content is read and the file written in zip_close, so the entries
 * have to live until then.
 */
#include "services/ZipMaker.h"

#include <sys/stat.h>
#include <zip.h>

#include "support/TempFolder.h"

namespace pintu {

Bytes MakeZip(const std::vector<ZipEntry>& entries) {
    // The library writes no file for an archive without entries; such an archive is just its closing record.
    if (entries.empty()) return fmt::format("PK\5\6{}", Bytes(18, 0));

    const TempFolder folder;
    const files::Path path = folder.path() / "made.zip";
    zip_t* const archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    if (!archive) throw std::runtime_error("cannot create " + path.string());
    for (const ZipEntry& entry : entries) {
        // The last 0 leaves the buffer with the caller: libzip will not free it.
        zip_source_t* const source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        const auto index = static_cast<zip_uint64_t>(zip_file_add(archive, entry.name.c_str(), source, 0));
        const bool isDeflated = entry.kind == ZipEntry::Kind::Deflated;
        zip_set_file_compression(archive, index, isDeflated ? ZIP_CM_DEFLATE : ZIP_CM_STORE, isDeflated ? 1 : 0);
        if (entry.kind == ZipEntry::Kind::Link) {
            // The Unix mode sits in the upper 16 bits; S_IFLNK there makes an unpacker take the
            // content for a link's target.
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
        }
    }
    if (zip_close(archive) != 0) {
        // A failed close leaves the archive open, so it has to be freed here.
        zip_discard(archive);
        throw std::runtime_error("cannot write " + path.string());
    }
    return files::Read(path).value();
}

}  // namespace pintu
