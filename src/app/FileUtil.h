#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace pintu {

/// Reads the app's content wherever it lies (built-in resource, then packaged file, then plain file), and does
/// file-system chores. Missing data is none; a failed chore is logged and answers false.
class FileUtil {
public:
    // Reading (FileUtil.cpp). A resource is found by its path without the extension.

    static bool isCloudRes();
    static bool FileIsExist(const std::string& path);
    static bool FileIsExistAsset(const std::string& path);
    static bool FileIsExistResource(const std::string& path);
    static std::optional<Bytes> ReadDataAuto(const std::string& path);
    static std::optional<Bytes> ReadDataFromResources(const std::string& path);
    static std::optional<Bytes> ReadDataAsset(const std::string& path);
    /// Where a packaged file lies as a file of its own, to be opened in place; empty on Android, whose host keeps them.
    static std::string FileOfAsset(const std::string& path);
    /// An empty file gives none.
    static std::optional<Bytes> ReadDataFromFile(const std::string& path);
    /// The same as text, without a byte-order mark.
    static std::optional<std::string> ReadStringAuto(const std::string& path);
    static std::optional<std::string> ReadStringFromResources(const std::string& path);
    static std::optional<std::string> ReadStringAsset(const std::string& path);
    static std::optional<std::string> ReadStringFromFile(const std::string& path);
    static std::optional<std::string> ReadString2(const std::string& path) { return ReadStringAsset(path); }
    static std::optional<std::string> ReadStringFromRawFile(const std::string& path) {
        return ReadStringFromFile(path);
    }
    /// None, after an error that names the file, when it is missing or not JSON.
    static Json ReadJsonAuto(const std::string& path);
    /// The host decodes a picture into raw pixels; none without a host.
    static std::optional<Bytes> ReadRGBDataFromByte(const Bytes& bytes);
    static std::optional<Bytes> ReadRGBDataAsset(const std::string& path);

    // Paths (FileUtilPaths.cpp). Only a dot in the last segment starts an extension.

    static std::string GetFileName(std::string_view path);
    static std::string GetFileExt(std::string_view path);
    static std::string GetFileBeforeExtWithOutDot(std::string_view path);
    static std::string GetFileBeforeExt(std::string_view path);
    static std::string GetFileDir(std::string_view path);
    static std::string GetLastDir(std::string_view path) { return GetFileDir(path); }

    // Chores (FileUtilChores.cpp). None of them follows a link into another folder.

    static bool CreateFile(const std::string& path);
    static bool WriteStringToFile(const std::string& path, std::string_view text);
    static bool CreateDir(const std::string& dir);
    static bool DirIsExist(const std::string& dir);
    static bool DeleteFile(const std::string& path);
    static bool DeleteDir(const std::string& dir);
    static bool DeleteDir2(const std::string& dir) { return DeleteDir(dir); }
    static bool DeleteDirContent(const std::string& dir);
    static bool DeleteMetaFiles(const std::string& dir);
    static bool Rename(const std::string& from, const std::string& to);
    static bool CopyOneFile(const std::string& src, const std::string& dst, bool overwrite);
    /// Copies the files directly inside a folder.
    static bool CopyFile(const std::string& folder, const std::string& dest);
    static bool CopyDir(const std::string& src, const std::string& dst);
    /// Deletes `dst` first.
    static bool CopyDir2(const std::string& src, const std::string& dst);
    /// Appends every file below the folder that has exactly that extension (given without the dot).
    static void GetFileList(const std::string& dir, std::string_view ext, std::vector<std::string>& list);
};

}  // namespace pintu
