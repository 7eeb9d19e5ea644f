#pragma once

#include "engine/ui/Image.h"
#include "uikit/UIView.h"

namespace pintu {

/// A picture named by a key, nine-sliced when the image table gives it a border. Anchored at its parent's centre it
/// takes the picture's size, unless `keepSize` is set.
class UIImage : public UIView {
public:
    static void Describe(Fields<UIImage>& fields);

    void UpdateImageByKey(const std::string& key) { UpdateImage(GetImageOfKey(key), key); }
    /// Shows the file with the border of `key`, or else of `keyImage`. A blank path changes nothing.
    void UpdateImage(const std::string& pic, const std::string& key = {});
    void UpdateImageTexture(const TexturePtr& tex);

    Handle<Image> image;
    bool isCache = true;
    bool keepSize = false;

protected:
    void OnCreate() override;
};

}  // namespace pintu
