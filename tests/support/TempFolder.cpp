/*
 * Makes a uniquely named temporary folder, writes files into it, and finds the build folder from
 * the running program's own path.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace pintu {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "pintu-XXXXXX";
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    path_ = pattern;
}

files::Path TempFolder::Write(const std::string& name, std::string_view content) const {
    if (!files::WriteAtomically(path_ / name, content)) throw std::runtime_error("cannot write " + name);
    return path_ / name;
}

files::Path BuildFolder() {
    // For build/bin/test, the first parent_path gives build/bin and the second gives build.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

}  // namespace pintu
