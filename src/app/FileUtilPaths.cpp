/*
 * Cuts paths into name, extension and folder by text alone, without touching the disk.
 */
#include "app/FileUtil.h"

namespace pintu {

namespace {

/// The position of the extension's dot; the path's length when it has none.
size_t ExtensionDot(std::string_view path) {
    // In "a.b/c" the last match is the slash, so there is no extension.
    const size_t at = path.find_last_of("./");
    return at != std::string_view::npos && path[at] == '.' ? at : path.size();
}

}  // namespace

std::string FileUtil::GetFileName(std::string_view path) {
    return GetFileBeforeExtWithOutDot(path.substr(path.rfind('/') + 1));
}

std::string FileUtil::GetFileExt(std::string_view path) {
    // For "ui/btn.png" the part before is "ui/btn.", which leaves "png"; without a dot it is the
    // whole path, which leaves nothing.
    return std::string(path.substr(GetFileBeforeExt(path).size()));
}

std::string FileUtil::GetFileBeforeExtWithOutDot(std::string_view path) {
    return std::string(path.substr(0, ExtensionDot(path)));
}

std::string FileUtil::GetFileBeforeExt(std::string_view path) {
    return std::string(path.substr(0, ExtensionDot(path) + 1));
}

std::string FileUtil::GetFileDir(std::string_view path) {
    // Without a slash the whole path comes back.
    return std::string(path.substr(0, path.rfind('/')));
}

}  // namespace pintu
