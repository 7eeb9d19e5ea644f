#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Strings.h"

/// Plain-file chores that never throw. A failed change is logged with the file's name and answers false.
namespace pintu::files {

using Path = std::filesystem::path;

bool IsFile(const Path& path);
bool IsFolder(const Path& path);

/// The largest file that `Read` takes whole.
constexpr uintmax_t kLargestRead = uintmax_t{1} << 30;

/// The whole of a regular file; none when there is no such file, it cannot be read, or it is over `kLargestRead`.
std::optional<Bytes> Read(const Path& path);

/// Creates or replaces the file, and the folders above it. A kill or a power cut at any moment leaves the old content
/// or the new; once this has answered true, the new content is on the disk.
bool WriteAtomically(const Path& path, std::string_view content);

/// Waits until the disk holds what the folder lists, such as a name that a rename has just given to a file: until
/// then, a power cut may bring back the old file under that name. False, after an error that names it, when it fails.
bool SyncFolder(const Path& folder);
/// Waits until the disk holds the file's content. The same for a folder, with what it lists.
bool SyncFile(const Path& path);

bool CreateFolders(const Path& path);

/// Removes a file or a whole folder. A link is removed itself, never followed. True when nothing is left.
bool Remove(const Path& path);

/// What lies directly in the folder, sorted by name.
std::vector<Path> List(const Path& folder);

/// Renames a damaged file to a name not yet taken, so that it is neither read again nor overwritten.
bool SetAside(const Path& path);

/// `root / relative`, or none when `relative` is absolute or climbs out of the root.
std::optional<Path> Inside(const Path& root, std::string_view relative);

}  // namespace pintu::files
