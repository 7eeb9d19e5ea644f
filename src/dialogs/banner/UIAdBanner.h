#pragma once

#include <vector>

#include "app/ItemInfo.h"
#include "app/media/RemotePicture.h"
#include "uikit/UIView.h"

namespace pintu {

class Image;
class UIText;

/// Our own banner, for builds without a network's: it shows the maker's other apps in turn, and reports its size to the
/// ad rules as a network's banner would. It stays hidden until an app's two pictures have come.
class UIAdBanner : public UIView {
public:
    static void Describe(Fields<UIAdBanner>& fields);

    void LayOut() override;
    void SetBottomOffsetY(float y);
    void OnClickAd();
    void OnClickBtnClose();

    Handle<Object> btnClose;
    Handle<UIText> textTitle;
    Handle<UIText> textDetail;
    Handle<Image> imageBg;
    Handle<Image> imageIcon;
    /// The mark that says that this is an ad.
    Handle<Image> imageAd;
    /// Seconds from one app to the next.
    float timeUpdate = 30;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void ShowNextApp();
    void OnPicture(Image& image, const TexturePtr& picture);
    void OpenShownApp();
    void ReportSize();

    std::vector<ItemInfo> listAd_;
    size_t indexAd_ = 0;
    std::string shownUrl_;
    RemotePicture background_, icon_;
    int picturesMissing_ = 0;
    float offsetY_ = 0;
    bool isClosed_ = false;
    /// The banner's size and the screen's, when it last reported.
    Vector4 reported_{-1};
};

}  // namespace pintu
