/*
 * Makes the icon sets from the master icons and refits the background pictures. The constructor
 * lists the resize jobs of both sets; OnConvertIcon first has ConvertMainIcon write the rounded
 * icons and the large copies, then runs the jobs, many of which read the rounded file just
 * written. The textures that the jobs load are shared through sources_ until the conversion ends.
 * Success is kept apart for each set, so that one can be reported whole while the other is not.
 */
#include "tooling/icons/ImageConvert.h"

#include <span>

#include "app/ResManager.h"
#include "app/media/TextureUtil.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "tooling/icons/PictureFiles.h"
#include "tooling/store/ShotBase.h"
#include "tooling/store/StoreOutput.h"

namespace pintu {
namespace {

struct NamedSize {
    int size;
    const char* name;
};

constexpr int imageSizeIos[] = {20, 29, 40, 50, 57, 58, 60, 72, 76, 80, 87, 100, 114, 120, 144, 152, 167, 180, 1024};
constexpr int imageSizeAndroid[] = {72, 48, 96, 144, 192};
// Paired by index with imageSizeAndroid, so the two must be reordered together: 72 belongs to
// mipmap-hdpi and 48 to mipmap-mdpi.
constexpr const char* resAndroid[] = {"mipmap-hdpi", "mipmap-mdpi", "mipmap-xhdpi", "mipmap-xxhdpi", "mipmap-xxxhdpi"};
constexpr int imageSizeQQ[] = {16};
constexpr int imageSizeShare[] = {16, 28, 80, 120, 108, 512};
constexpr int imageSizeXiaomi[] = {90, 136, 168, 192, 224};
constexpr int imageSizeHuawei[] = {216};
constexpr std::pair<const char*, std::span<const int>> kStores[] = {
    {"qq", imageSizeQQ}, {"share", imageSizeShare}, {"xiaomi", imageSizeXiaomi}, {"huawei", imageSizeHuawei}};
// Paired by index with resMicrosoft; 24 stands twice because two files of that size are written.
constexpr int imageSizeMicrosoft[] = {88, 24, 24, 300, 50, 48};
constexpr const char* resMicrosoft[] = {"Square44x44Logo.scale-200",
                                        "Square44x44Logo.targetsize-24",
                                        "Square44x44Logo.targetsize-24_altform-unplated",
                                        "Square150x150Logo.scale-200",
                                        "StoreLogo",
                                        "LockScreenLogo.scale-200"};
// These two checks catch a missing or extra entry, but not a wrong order.
static_assert(std::size(imageSizeAndroid) == std::size(resAndroid));
static_assert(std::size(imageSizeMicrosoft) == std::size(resMicrosoft));
constexpr NamedSize kLargeRounded[] = {{512, "/icon_android_512.png"},
                                       {512, "/icon_android_512.jpg"},
                                       {200, "/icon_android_200.png"},
                                       {200, "/icon_android_200.jpg"},
                                       {1024, "/icon_android_1024.jpg"}};
constexpr NamedSize kLargeSquare[] = {{512, "/icon_512.png"}, {512, "/icon_512.jpg"}, {1024, "/icon_1024.jpg"}};

const char* IconFolder(bool hd) {
    return hd ? "/iconhd" : "/icon";
}

std::string RoundedFile(bool hd) {
    return ImageConvert::GetRootDirSaveIcon(hd) + "/icon_android.png";
}

// The copy keeps the pixel format of the source, whatever extension the path has.
bool SaveResized(const TexturePtr& picture, int width, int height, const std::string& path) {
    return TextureUtil::SaveTextureToFile(TextureUtil::ConvertSize(picture, width, height, picture->format()), path);
}

}  // namespace

ImageConvert& ImageConvert::main() {
    return RunLocal<ImageConvert>();
}

ImageConvert::ImageConvert() {
    AddJobs(false);
    AddJobs(true);
}

// Adds 56 jobs for a set: 19 for iOS, 5 for Android, 13 store sizes twice and 6 for Microsoft.
// GetIconFile looks at the disk, so whether the jobs read the jpg or the png master is settled
// when the object is built.
void ImageConvert::AddJobs(bool hd) {
    const std::string master = GetIconFile(hd), rounded = RoundedFile(hd), folder = GetRootDirSaveIcon(hd);
    const auto add = [&](const std::string& source, int size, const std::string& name) {
        // The name begins with its own slash, so it is joined to the folder as it is.
        listItem.push_back({source, folder + name, size, size, hd});
    };
    for (const int size : imageSizeIos) add(master, size, fmt::format("/ios/icon_{}.png", size));
    for (size_t i = 0; i < std::size(imageSizeAndroid); ++i) {
        add(rounded, imageSizeAndroid[i], "/android/" + std::string(resAndroid[i]) + "/app_icon.png");
    }
    for (const auto& [store, sizes] : kStores) {
        for (const int size : sizes) {
            // Each store size gives a square and a rounded file: 90 for xiaomi becomes icon_90.png
            // from the master and icon_android_90.png from the rounded icon.
            add(master, size, fmt::format("/{}/icon_{}.png", store, size));
            add(rounded, size, fmt::format("/{}/icon_android_{}.png", store, size));
        }
    }
    for (size_t i = 0; i < std::size(imageSizeMicrosoft); ++i) {
        add(rounded, imageSizeMicrosoft[i], fmt::format("/microsoft/{}.png", resMicrosoft[i]));
    }
}

bool ImageConvert::OnConvertIcon() {
    // One master is enough to go on; a set without its own is skipped and counts as done.
    if (!files::IsFile(GetIconFile(false)) && !files::IsFile(GetIconFile(true))) {
        LOG_ERROR("the master icon {} is missing", GetIconFile(false));
        return false;
    }
    // Indexed by the HD flag, normal at 0 and HD at 1. These calls must precede the loop below,
    // since the rounded files that they write are sources of its jobs.
    bool isDoneOf[] = {ConvertMainIcon(false), ConvertMainIcon(true)};
    for (const IconInfo& job : listItem) isDoneOf[job.hd] &= DoConvertIcon(job);
    // Frees the textures and makes the next conversion read the files again, which it must because
    // the rounded ones are rewritten each time.
    sources_.clear();
    for (const bool hd : {false, true}) {
        const char* kind = hd ? "HD " : "";
        if (!files::IsFile(GetIconFile(hd))) {
            LOG_INFO("there is no {}master icon {}, so no {}icon set", kind, GetIconFile(hd), kind);
        } else if (isDoneOf[hd]) {
            LOG_INFO("the {}icon set from {} is in {}", kind, GetIconFile(hd), GetRootDirSaveIcon(hd));
        } else {
            // The errors above say which files; a set with holes in it must not pass for made.
            LOG_ERROR("the {}icon set from {} is not whole in {}", kind, GetIconFile(hd), GetRootDirSaveIcon(hd));
        }
    }
    const bool isDone = isDoneOf[false] && isDoneOf[true];
    return isDone;
}

bool ImageConvert::ConvertMainIcon(bool hd) {
    const std::string path = GetIconFile(hd), folder = GetRootDirSaveIcon(hd);
    // Not a failure here: OnConvertIcon logs that the set has no master.
    if (!files::IsFile(path)) return true;
    LOG_DEBUG("ImageConvert icon_path={}", path);
    const TexturePtr master = LoadPictureFile(path);
    if (!master) return false;
    const TexturePtr rounded = RoundRectTexture(master);
    bool isDone = TextureUtil::SaveTextureToFile(rounded, RoundedFile(hd));
    // The compound assignment evaluates the save each time, so one file that fails does not keep
    // the others from being written.
    for (const auto [size, name] : kLargeRounded) isDone &= SaveResized(rounded, size, size, folder + name);
    for (const auto [size, name] : kLargeSquare) isDone &= SaveResized(master, size, size, folder + name);
    return isDone;
}

bool ImageConvert::DoConvertIcon(const IconInfo& job) {
    if (!files::IsFile(job.srcPath)) return true;
    // The first job of a source inserts an empty entry and fills it. If the load fails the entry
    // stays empty, and later jobs of that source fail without reading the file or logging the
    // error again.
    const auto [source, isNew] = sources_.try_emplace(job.srcPath);
    if (isNew) source->second = LoadPictureFile(job.srcPath);
    return source->second && SaveResized(source->second, job.w, job.h, job.dstPath);
}

bool ImageConvert::OnConvertBg() {
    std::vector<std::string> pictures = ListPictureFiles(GetRootDirBg());
    // The startup picture lies outside the background folder, so it is added to the list by hand.
    pictures.insert(pictures.begin(), GetRootDirResourceData() + "/GameData/startup.jpg");
    bool isDone = true;
    for (const std::string& path : pictures) {
        LOG_DEBUG("OnConvertBg pic={}", path);
        const TexturePtr picture = LoadPictureFile(path);
        if (!picture) {
            isDone = false;
            continue;
        }
        // The box is turned to suit the picture, and a square one takes the landscape box. A
        // picture of 1000 by 2000 gets 2048 by 2732, where the height is the tighter side: the
        // scale is 1.366 and the result 1366 by 2732.
        const Vector2 box = picture->width() < picture->height() ? Vector2(2048, 2732) : Vector2(2732, 2048);
        const TexturePtr fitted = FitInto(picture, box);
        LOG_DEBUG("OnConvertBg scale ={} w= h={}", fitted->size().x / picture->size().x, box.y);
        isDone &= TextureUtil::SaveTextureToFile(fitted, path);
    }
    return isDone;
}

TexturePtr ImageConvert::RoundRectTexture(const TexturePtr& tex) {
    // The radius is handed on as a fraction of 1024, not in pixels.
    constexpr float kRadius = ShotBase::roundRectRadiusIcon / 1024.f;
    LOG_DEBUG("RoundRectTexture:value={}", kRadius);
    return TextureUtil::RoundRectTexture(tex, kRadius);
}

// The jpg wins when both exist. With neither, the png path is returned all the same, so callers
// must check that the file is there.
std::string ImageConvert::GetIconFile(bool hd) {
    const std::string jpg = GetRootDirIconSrc(hd) + "/icon.jpg";
    return files::IsFile(jpg) ? jpg : GetRootDirIconSrc(hd) + "/icon.png";
}

std::string ImageConvert::GetRootDirSaveIcon(bool hd) {
    return StoreOutput::GetRootDirOutPut() + IconFolder(hd);
}

std::string ImageConvert::GetRootDirIconSrc(bool hd) {
    return StoreOutput::GetRootDirIcon() + IconFolder(hd);
}

std::string ImageConvert::GetRootDirResourceData() {
    return ResManager::dirResourceDataApp();
}

std::string ImageConvert::GetRootDirBg() {
    return GetRootDirResourceData() + "/Resources/App/UI/Bg";
}

}  // namespace pintu
