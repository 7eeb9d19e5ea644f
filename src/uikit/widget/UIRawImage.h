#pragma once

#include "engine/ui/RawImage.h"
#include "uikit/UIView.h"

namespace pintu {

/// A whole picture named by a key or a path; nothing while there is none. It sizes itself as UIImage does.
class UIRawImage : public UIView {
public:
    static void Describe(Fields<UIRawImage>& fields);

    void UpdateImageByKey(const std::string& key) { UpdateImage(GetImageOfKey(key)); }
    void UpdateImage(const std::string& pic);

    Handle<RawImage> image;
    bool keepSize = false;

protected:
    void OnCreate() override { UpdateImageByKey(keyImage); }
};

}  // namespace pintu
