/*
 * Turns a path into bytes, text or JSON from built-in resources, packaged files or plain files.
 * The byte readers do the searching; the string readers pass their result through AsText, and
 * ReadJsonAuto parses the text of ReadStringAuto. Packaged files come from the host class on
 * Android and from the packaged folder elsewhere, unless IsShadowed sends the request to the plain
 * file at the same path.
 */
#include "app/FileUtil.h"

#include "app/AppFolders.h"
#include "app/Common.h"
#include "app/Config.h"
#include "app/ResManager.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "host/HostKit.h"

namespace pintu {

namespace {

constexpr HostClass kHostFiles("com.talvex.common.FileUtil");

// None stays none, but a file that holds just the three mark bytes becomes an empty text, not
// none.
std::optional<std::string> AsText(std::optional<Bytes> bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes && bytes->starts_with(kByteOrderMark)) bytes->erase(0, kByteOrderMark.size());
    return bytes;
}

// The extension is cut off first, so "ui/a.json" and "ui/a.txt" name the same resource.
bool HasResource(const std::string& path, Resources::Kind kind) {
    return Resources::main().Find(FileUtil::GetFileBeforeExtWithOutDot(path), kind).has_value();
}

/// Whether a plain file takes the place of the packaged one.
bool IsShadowed(const std::string& path) {
    // An active ConfigSellMyApp shadows a path even when no plain file lies there, which is why
    // FileIsExistAsset still looks at the disk after this test.
    return ConfigSellMyApp::isActive() || (files::IsFile(path) && FileUtil::isCloudRes());
}

/// Where a packaged file lies when no host has to be asked; empty when it could not be one.
std::string PlainPathOfAsset(const std::string& path) {
    return files::Inside(AppFolders::main().packaged(), path).value_or("");
}

}  // namespace

bool FileUtil::isCloudRes() {
    return ResManager::isCloudRes();
}

bool FileUtil::FileIsExist(const std::string& path) {
    // Kind::Any also accepts resources that are not text, while ReadDataAuto asks for text
    // resources, so true here does not promise bytes there.
    return !Common::isBlankString(path) &&
           (files::IsFile(path) || HasResource(path, Resources::Kind::Any) || FileIsExistAsset(path));
}

bool FileUtil::FileIsExistAsset(const std::string& path) {
    if (Common::isBlankString(path)) return false;
    if (IsShadowed(path)) return files::IsFile(path);
    return Common::isAndroid() ? kHostFiles.Call<bool>("FileIsExistAsset", path)
                               : files::IsFile(PlainPathOfAsset(path));
}

bool FileUtil::FileIsExistResource(const std::string& path) {
    return HasResource(path, Resources::Kind::Text);
}

std::optional<Bytes> FileUtil::ReadDataAuto(const std::string& path) {
    std::optional<Bytes> bytes = ReadDataFromResources(path);
    // The existence test turns away a blank path and spares the host a read of a file it does not
    // have.
    if (!bytes && FileIsExistAsset(path)) bytes = ReadDataAsset(path);
    if (!bytes) bytes = ReadDataFromFile(path);
    return bytes;
}

std::optional<Bytes> FileUtil::ReadDataFromResources(const std::string& path) {
    return Resources::main().Read(GetFileBeforeExtWithOutDot(path), Resources::Kind::Text);
}

std::optional<Bytes> FileUtil::ReadDataAsset(const std::string& path) {
    if (IsShadowed(path)) return ReadDataFromFile(path);
    return Common::isAndroid() ? kHostFiles.CallOptional<Bytes>("ReadDataAsset", path)
                               : ReadDataFromFile(PlainPathOfAsset(path));
}

std::string FileUtil::FileOfAsset(const std::string& path) {
    // With ConfigSellMyApp active, the path comes back without a test that a file is there.
    if (IsShadowed(path)) return path;
    return Common::isAndroid() ? "" : PlainPathOfAsset(path);
}

std::optional<Bytes> FileUtil::ReadDataFromFile(const std::string& path) {
    std::optional<Bytes> bytes = files::Read(path);
    // An empty file counts as missing, so ReadDataAuto ends with none for it and ReadJsonAuto logs
    // an error instead of parsing nothing.
    if (bytes && bytes->empty()) bytes.reset();
    return bytes;
}

std::optional<std::string> FileUtil::ReadStringAuto(const std::string& path) {
    return AsText(ReadDataAuto(path));
}

std::optional<std::string> FileUtil::ReadStringFromResources(const std::string& path) {
    return AsText(ReadDataFromResources(path));
}

std::optional<std::string> FileUtil::ReadStringAsset(const std::string& path) {
    auto text = AsText(ReadDataAsset(path));
    if (!text) LOG_DEBUG("ReadStringAsset data is null file={}", path);
    return text;
}

std::optional<std::string> FileUtil::ReadStringFromFile(const std::string& path) {
    return AsText(ReadDataFromFile(path));
}

Json FileUtil::ReadJsonAuto(const std::string& path) {
    if (const auto text = ReadStringAuto(path)) return Json::Parse(*text, path);
    LOG_ERROR("{} is missing or empty", path);
    return {};
}

std::optional<Bytes> FileUtil::ReadRGBDataFromByte(const Bytes& bytes) {
    return Common::isAndroid() ? kHostFiles.CallOptional<Bytes>("ReadRGBDataFromByte", bytes) : std::nullopt;
}

std::optional<Bytes> FileUtil::ReadRGBDataAsset(const std::string& path) {
    // Off Android nothing is decoded here: the caller gets the file's bytes as they are stored.
    return Common::isAndroid() ? kHostFiles.CallOptional<Bytes>("ReadRGBDataAsset", path) : ReadDataAsset(path);
}

}  // namespace pintu
