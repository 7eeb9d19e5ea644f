#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace pintu {

/// One icon to write: a source picture at another size.
struct IconInfo {
    std::string srcPath;
    std::string dstPath;
    int w = 0;
    int h = 0;
    /// Of the HD set.
    bool hd = false;
};

/// Makes the icon files that the stores and platforms ask for from the app's square master icons, normal and HD.
/// An operation answers false, after an error, when a picture could not be read or written; the rest is done all the
/// same.
class ImageConvert {
public:
    static ImageConvert& main();
    ImageConvert();

    bool OnConvertIcon();
    /// Writes the rounded icon, from which many of the others are made, and the large copies.
    bool ConvertMainIcon(bool hd);
    /// A job without its source is skipped.
    bool DoConvertIcon(const IconInfo& job);
    /// Refits the developer's background pictures, in place, to the largest tablet.
    bool OnConvertBg();

    static TexturePtr RoundRectTexture(const TexturePtr& tex);
    static std::string GetIconFile(bool hd);
    static std::string GetRootDirSaveIcon(bool hd);
    static std::string GetRootDirIconSrc(bool hd);
    static std::string GetRootDirResourceData();
    static std::string GetRootDirBg();

    std::vector<IconInfo> listItem;

private:
    void AddJobs(bool hd);

    /// A hundred jobs share four sources, which are read once for a conversion.
    std::map<std::string, TexturePtr> sources_;
};

}  // namespace pintu
