/*
 * Turns a target and a page into a file path, and fills that path either from the screen or by
 * resizing another target's picture. Capturing and resizing share the path functions, so the
 * resize pass finds what a capture wrote as long as the app's language is the same. A capture
 * keeps an existing file, whereas a resize overwrites it. For that reason the clearing functions
 * at the end decide whether a later run takes new pictures.
 */
#include "tooling/store/StoreOutput.h"

#include "app/Common.h"
#include "app/Language.h"
#include "app/ResManager.h"
#include "app/RunOptions.h"
#include "app/media/LoadTexture.h"
#include "app/media/TextureUtil.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/storage/Files.h"

namespace pintu {
namespace {

constexpr PixelSize kWindowsMonitor{1920, 1080};

files::Path Resolved(const files::Path& path) {
    std::error_code ignored;
    // The empty last part leaves a separator at the end, so that a prefix test compares whole
    // folder names: "/home/an/" is no prefix of "/home/ann/", though "/home/an" is one of
    // "/home/ann". Relative parts and links are resolved first, and the path need not exist.
    return std::filesystem::weakly_canonical(std::filesystem::absolute(path, ignored), ignored) / "";
}

}  // namespace

std::string StoreOutput::GetRootDirOutPut() {
    return ResManager::dirProjectOutPutApp();
}

std::string StoreOutput::GetRootDirIcon() {
    return ResManager::dirResourceDataApp();
}

std::string StoreOutput::LanguageFolder() {
    return Language::main().IsChinese() ? "cn" : "en";
}

// The language folder comes from the app's current language and not from the target, so the
// target's language must be set before a path is asked for. Icons lie under the resource root,
// outside the output root.
std::string StoreOutput::GetSaveDir(const ScreenShotInfo& target) {
    const std::string variant = target.name + (target.isHd ? "hd" : "");
    if (target.name == ScreenShotInfo::kIcon) return GetRootDirIcon() + "/" + variant;
    if (target.isCopyRight()) return GetRootDirOutPut() + "/" + variant;
    if (target.name == ScreenShotInfo::kAdHome) {
        return fmt::format("{}/{}/{}/{}", GetRootDirOutPut(), target.name, target.isHd ? "heng" : "shu",
                           LanguageFolder());
    }
    // A target of 1334 x 750 goes to "heng"; one of 750 x 1334, and a square one too, goes to
    // "shu".
    return GetRootDirOutPut() + (target.width > target.height ? "/screenshot/heng" : "/screenshot/shu") + "/" +
           LanguageFolder() + "/" + target.name;
}

std::string StoreOutput::GetSaveScreenShotFilePath(const ScreenShotInfo& target, int page, bool isPng) {
    const std::string folder = GetSaveDir(target);
    if (target.name == ScreenShotInfo::kIcon) return folder + "/icon.jpg";
    if (target.isCopyRight()) return folder + "/huawei.png";
    if (target.name == ScreenShotInfo::kAdHome) {
        return fmt::format("{}/ad_home_{}x{}.png", folder, target.width, target.height);
    }
    // Only these targets use the page number and `isPng`; page 0 becomes "1.jpg", or "png/1.png"
    // for the second copy.
    return isPng ? fmt::format("{}/png/{}.png", folder, page + 1) : fmt::format("{}/{}.jpg", folder, page + 1);
}

void StoreOutput::SetScreen(int w, int h) {
    PixelSize size(w, h);
    if (Screen::main().size() == Vector2(size)) return;
    // The fit keeps the proportions and fills the monitor in one direction: 1080 x 2160 becomes
    // 540 x 1080, and 960 x 540 grows to 1920 x 1080. A zero or negative side skips it, which also
    // rules out a division by zero.
    if (Common::isWin() && w > 0 && h > 0) {
        const bool isWider = w * kWindowsMonitor.y > h * kWindowsMonitor.x;
        size = isWider ? size * kWindowsMonitor.x / w : size * kWindowsMonitor.y / h;
    }
    Screen::main().SetSize(size);
}

TexturePtr StoreOutput::GetTextureOfCamera(const ScreenShotInfo& target) {
    const TexturePtr rt = Texture::CreateTarget(target.width, target.height);
    LOG_DEBUG("camera.rect={}", ToString(Rect::FromCorners({0, 0}, rt->size())));
    // The scene must have a main camera, as it is dereferenced here.
    Renderer::main().RenderCamera(*Common::GetMainCamera(), rt);
    return rt;
}

TexturePtr StoreOutput::CreateRenderTexture(const TexturePtr& tex) {
    const TexturePtr rt = Texture::CreateTarget(tex->width(), tex->height());
    Renderer::main().Blit(tex, rt);
    return rt;
}

bool StoreOutput::SaveRenderTextureToPNG(const Texture& rt, const std::string& path) {
    return files::WriteAtomically(path, EncodePng(rt.ReadPixels()));
}

TexturePtr StoreOutput::Capture(int w, int h, PixelFormat format) {
    // The screen can differ in size from the target after SetScreen has fitted it. As the fit
    // keeps the proportions, resizing to the target does not visibly stretch the picture.
    return Texture::Create(Renderer::main().CaptureScreen().Resized(w, h).Converted(format));
}

bool StoreOutput::SaveCapture(const ScreenShotInfo& target, int page) {
    const std::string path = GetSaveScreenShotFilePath(target, page);
    const PixelFormat format = target.name == ScreenShotInfo::kAdHome ? PixelFormat::RGB24 : PixelFormat::RGBA32;
    // A file that exists counts as success and the screen is not even read, so an interrupted run
    // can be taken up again where it stopped.
    if (!files::IsFile(path) && !TextureUtil::SaveTextureToFile(Capture(target.width, target.height, format), path)) {
        return false;
    }
    LOG_DEBUG("截屏了一张照片: {}", path);
    return true;
}

bool StoreOutput::SaveResized(const ScreenShotInfo& target, int page) {
    const ScreenShotInfo* source = ScreenDeviceInfo::main().GetMainDevice(target);
    // A target without a main one to copy from counts as done, so it is not listed as missing.
    if (!source) return true;
    LOG_DEBUG("OnConvertImage name ={}", source->name);
    // The source path is built in the current language, like the target's, so both lie in the same
    // language's folders.
    const std::string from = GetSaveScreenShotFilePath(*source, page);
    const TexturePtr resized =
        TextureUtil::ConvertSize(LoadTexture::LoadFromFile(from), target.width, target.height, PixelFormat::RGB24);
    if (!resized) LOG_ERROR("there is no capture {} to resize", from);
    // Both copies must be written for success, and a failed first one skips the second.
    return resized && TextureUtil::SaveTextureToFile(resized, GetSaveScreenShotFilePath(target, page)) &&
           TextureUtil::SaveTextureToFile(resized, GetSaveScreenShotFilePath(target, page, true));
}

bool StoreOutput::Clear(const std::string& root) {
    // The root is refused when the home folder's path starts with it, which covers the home folder
    // and all its parents. If no home folder is known, "/" stands in for it.
    if (Trim(root).empty() || Resolved(HomeFolder().value_or("/")).string().starts_with(Resolved(root).string())) {
        LOG_ERROR("the output folder '{}' is not cleared: it would take far more than the store's pictures", root);
        return false;
    }
    return files::Remove(root);
}

bool StoreOutput::ClearCaptures() {
    bool isCleared = Clear(GetRootDirOutPut());
    for (const bool isHd : {false, true}) {
        ScreenShotInfo icon;
        icon.name = ScreenShotInfo::kIcon;
        icon.isHd = isHd;
        // The icons need their own step, as they lie outside the output root; just the two files
        // go, and their neighbours stay. `&=` does not short-circuit, so both are tried even when
        // an earlier deletion failed.
        isCleared &= files::Remove(GetSaveScreenShotFilePath(icon, 0));
    }
    return isCleared;
}

}  // namespace pintu
