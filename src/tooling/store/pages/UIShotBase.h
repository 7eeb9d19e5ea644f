#pragma once

#include "uikit/widget/UIImage.h"

namespace pintu {

/// The base of the store's special pages: a background, and the knowledge of being captured for an HD target.
class UIShotBase : public UIView {
public:
    static void Describe(Fields<UIShotBase>& fields);

    Handle<UIImage> imageBg;
    /// Set before the page starts.
    bool isHd = false;

protected:
    /// Shows the packaged JPEG of that name, else the PNG.
    void ShowPackagedBackground(const std::string& pathWithoutExtension);
    /// The app's name in the current language, for the phone's or the pad's build.
    std::string GetAppNameOfTarget() const;
};

}  // namespace pintu
