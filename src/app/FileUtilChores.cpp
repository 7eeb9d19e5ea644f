/*
 * Creates, copies, renames, lists and deletes files and folders, and answers whether the whole
 * chore succeeded. Work on many paths goes through ForAll, which carries on after a failure.
 * Folder copies build on one another: CopyDir2 clears the target and calls CopyDir, which copies
 * the files of one level with CopyFile and then calls itself for the subfolders.
 */
#include "app/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace pintu {

namespace {

namespace fs = std::filesystem;

/// A folder itself, and not a link to one.
bool IsOwnFolder(const files::Path& path) {
    // A closing slash would make the system look behind a link, so "a/b/" is tested as "a/b". A
    // path that cannot be examined counts as no folder.
    std::error_code ignored;
    return fs::is_directory(fs::symlink_status(path.has_filename() ? path : path.parent_path(), ignored));
}

/// Does the chore for every path, also after one has failed.
template <class Paths, class Chore>
bool ForAll(const Paths& paths, Chore chore) {
    bool isDone = true;
    // The &= does not short-circuit, so the chore runs even when isDone is already false. No paths
    // at all gives true.
    for (const auto& path : paths) isDone &= chore(path);
    return isDone;
}

bool IsWithin(const std::string& path, const std::string& folder) {
    std::error_code ignored;
    // Relative to "a/b", "a/b/c" gives "c" and lies within, while "a/x" gives "../x" and does not.
    // The folder itself gives "." and so counts as within.
    const files::Path way = fs::relative(path, folder, ignored);
    return !way.empty() && *way.begin() != "..";
}

// Copying a folder into itself would keep finding its own copies, so a destination equal to or
// below the source is refused.
bool CanCopyFolder(const std::string& src, const std::string& dst) {
    if (files::IsFolder(src) && !IsWithin(dst, src)) return true;
    LOG_ERROR("Cannot copy {} to {}: it is no folder, or holds the destination", src, dst);
    return false;
}

}  // namespace

bool FileUtil::CreateFile(const std::string& path) {
    // FileIsExist also counts resources and packaged files; for such a path nothing is written.
    if (FileIsExist(path)) return true;
    LOG_DEBUG("create file jsonfile={}", path);
    return files::WriteAtomically(path, "");
}

bool FileUtil::WriteStringToFile(const std::string& path, std::string_view text) {
    return files::WriteAtomically(path, text);
}

bool FileUtil::CreateDir(const std::string& dir) {
    return files::CreateFolders(dir);
}

bool FileUtil::DirIsExist(const std::string& dir) {
    return files::IsFolder(dir);
}

bool FileUtil::DeleteFile(const std::string& path) {
    // A file that is already gone counts as deleted.
    return !files::IsFile(path) || files::Remove(path);
}

bool FileUtil::DeleteDir(const std::string& dir) {
    // With a closing slash, the name of a link would stand for the folder behind it.
    return !files::IsFolder(dir) || files::Remove(dir.substr(0, dir.find_last_not_of('/') + 1));
}

bool FileUtil::DeleteDirContent(const std::string& dir) {
    return !IsOwnFolder(dir) || ForAll(files::List(dir), files::Remove);
}

bool FileUtil::DeleteMetaFiles(const std::string& dir) {
    std::vector<std::string> found;
    // GetFileList does not test its starting folder for being a link, so that is done here.
    // Deleting starts after the walk has finished, so no listing changes under it.
    if (IsOwnFolder(dir)) GetFileList(dir, "meta", found);
    return ForAll(found, DeleteFile);
}

bool FileUtil::Rename(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) LOG_ERROR("Cannot rename {} to {}: {}", from, to, error.message());
    return !error;
}

bool FileUtil::CopyOneFile(const std::string& src, const std::string& dst, bool overwrite) {
    // ReadDataFromFile would give none for an empty file, and such a file could then not be
    // copied.
    const auto content = files::Read(src);
    if (content && (overwrite || !files::IsFile(dst))) return files::WriteAtomically(dst, *content);
    LOG_ERROR("Cannot copy {} to {}: {}", src, dst, content ? "that file exists" : "it cannot be read");
    return false;
}

bool FileUtil::CopyFile(const std::string& folder, const std::string& dest) {
    return CreateDir(dest) && ForAll(files::List(folder), [&dest](const files::Path& entry) {
               return !files::IsFile(entry) || CopyOneFile(entry, dest / entry.filename(), true);
           });
}

bool FileUtil::CopyDir(const std::string& src, const std::string& dst) {
    // If a file of this level fails, its neighbours are still tried but the subfolders are not.
    // Linked subfolders are skipped and count as done.
    return CanCopyFolder(src, dst) && CopyFile(src, dst) && ForAll(files::List(src), [&dst](const files::Path& entry) {
               return !IsOwnFolder(entry) || CopyDir(entry, dst / entry.filename());
           });
}

bool FileUtil::CopyDir2(const std::string& src, const std::string& dst) {
    // Deleting "a" before copying "a/b" over it would destroy the source, so this test comes
    // first. CanCopyFolder also runs before DeleteDir, so a missing source leaves the destination
    // as it was.
    if (IsWithin(src, dst)) {
        LOG_ERROR("Cannot replace {} by {}, which lies within it", dst, src);
        return false;
    }
    return CanCopyFolder(src, dst) && DeleteDir(dst) && CopyDir(src, dst);
}

void FileUtil::GetFileList(const std::string& dir, std::string_view ext, std::vector<std::string>& list) {
    for (const files::Path& entry : files::List(dir)) {
        // Linked folders are not entered, so a link back to a parent cannot make the walk endless.
        if (IsOwnFolder(entry)) {
            GetFileList(entry, ext, list);
        } else if (files::IsFile(entry) && GetFileExt(entry.string()) == ext) {
            list.push_back(entry);
        }
    }
}

}  // namespace pintu
