/*
 * Fetches a list of apps and shows them in turn, each with a title, a detail text, a background
 * and an icon. OnCreate starts the request, and its answer starts ShowNextApp, which loads two
 * pictures and schedules itself again. OnPicture counts the pictures down and shows the banner
 * when both are there. LayOut places everything by the background's drawn size, and through
 * ReportSize it passes a changed size on. Closing sets isClosed_, which stops the rotation and
 * turns late pictures away.
 */
#include "dialogs/banner/UIAdBanner.h"

#include "app/Common.h"
#include "app/Settings.h"
#include "app/media/HttpRequest.h"
#include "app/media/TextureUtil.h"
#include "dialogs/gate/ParentGateViewController.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/Image.h"
#include "host/HostKit.h"
#include "platform/ads/AdKitCommon.h"
#include "platform/apps/MoreAppParser.h"
#include "uikit/AppSceneBase.h"
#include "uikit/layout/LayOutRelation.h"
#include "uikit/widget/UIText.h"

namespace pintu {
namespace {

constexpr float kIconRounding = 0.15234375f;
constexpr float kIconShare = 0.8f;
constexpr float kGap = 16;

// Answers an empty address when no cloud storage is set. The sign and the time are percent-encoded
// because they go into the query.
std::string ListUrl() {
    const Settings& settings = Settings::main();
    if (Common::isBlankString(settings.cloudStorage)) return "";
    return fmt::format("{}/adbanner/ad_list.json?sign={}&t={}", settings.cloudStorage,
                       PercentEncode(settings.adBannerSign), PercentEncode(settings.adBannerTime));
}

/// Scales the image evenly into a square of that side, and answers the width that it then has.
float FitIntoSquare(Image& image, float side) {
    // LayOut may run before the icon has arrived; an image without a sprite then takes no width.
    if (!image.sprite) return 0;
    const Vector2 size = image.sprite.texture->size();
    const float scale = Common::GetBestFitScale(size.x, size.y, side, side);
    // The rect keeps the picture's own size and the scale does the fitting: 200 by 100 in a square
    // of 80 gives 0.4, so the width is 80.
    image.rect().SetSize(size);
    image.object().SetLocalScale({scale, scale, 1});
    return size.x * scale;
}

}  // namespace

PINTU_COMPONENT(UIAdBanner, UIView);

void UIAdBanner::Describe(Fields<UIAdBanner>& fields) {
    fields.Field("btnClose", &UIAdBanner::btnClose)
        .Field("textTitle", &UIAdBanner::textTitle)
        .Field("textDetail", &UIAdBanner::textDetail)
        .Field("imageBg", &UIAdBanner::imageBg)
        .Field("imageIcon", &UIAdBanner::imageIcon)
        .Field("imageAd", &UIAdBanner::imageAd)
        .Handler("OnClickAd", &UIAdBanner::OnClickAd)
        .Handler("OnClickBtnClose", &UIAdBanner::OnClickBtnClose);
}

void UIAdBanner::OnCreate() {
    object().SetActive(false);
    TextureUtil::UpdateImageTexture(*imageAd, "UI/Home/AdBannerIconAd", true);
    HttpRequest(*this, [this](const HttpRequest&, bool isSuccess, Bytes& data) {
        if (!isSuccess) {
            LOG_DEBUG("UIAdBanner OnHttpRequestFinished Fail");
            return;
        }
        // The bytes are moved into the parser, so `data` must not be read after this call.
        MoreAppParser::ReadOffFrame(*this, std::move(data), MoreAppParser::ListKind::Banner,
                                    [this](const MoreAppParser::Apps& ads) {
                                        listAd_ = ads;
                                        LOG_DEBUG("UIAdBanner OnHttpRequestFinished listAd Count={}", listAd_.size());
                                        ShowNextApp();
                                    });
    }).Get(ListUrl());
    LayOut();
}

// The banner lies beside the screens, where the scene's layout pass does not reach.
void UIAdBanner::OnFrame() {
    if (reported_ != Vector4(rect().size(), Screen::main().size())) LayOut();
}

void UIAdBanner::ShowNextApp() {
    // The check for an empty list also protects the modulo below. A call after closing returns
    // before it schedules another, which ends the rotation.
    if (listAd_.empty() || isClosed_) return;
    const ItemInfo& info = listAd_[indexAd_];
    indexAd_ = (indexAd_ + 1) % listAd_.size();
    shownUrl_ = info.url;
    textTitle->SetText(info.title);
    textDetail->SetText(info.description);

    LOG_DEBUG("UIAdBanner info.pic={}", UrlForLog(info.pic));
    // Set before both loads, so that a picture delivered within Load would count too. A missing
    // picture is not counted, so the number then stays above zero until the next app resets it.
    picturesMissing_ = 2;
    background_.Load(info.pic, {*this, [this](const TexturePtr& picture) { OnPicture(*imageBg, picture); }});
    icon_.Load(info.icon, {*this, [this](const TexturePtr& picture) {
                               OnPicture(*imageIcon, TextureUtil::RoundRectTexture(picture, kIconRounding));
                           }});
    // Scheduled whether or not the pictures come, so an app with a missing picture does not hold
    // up the next one.
    CallAfter(*this, timeUpdate, [this] { ShowNextApp(); });
}

void UIAdBanner::OnPicture(Image& image, const TexturePtr& picture) {
    if (!picture || isClosed_) return;
    TextureUtil::UpdateImageTexture(image, picture, true);
    if (--picturesMissing_ == 0) object().SetActive(true);
    LayOut();
}

void UIAdBanner::OnClickAd() {
    ParentGateViewController::main().Guard({*this, &UIAdBanner::OpenShownApp});
}

void UIAdBanner::OpenShownApp() {
    if (!Common::isBlankString(shownUrl_)) HostKit::OpenURL(shownUrl_);
}

// The flag must be set before ReportSize, which then reports a size of zero. It also keeps a
// picture still on its way from showing the banner again.
void UIAdBanner::OnClickBtnClose() {
    isClosed_ = true;
    object().SetActive(false);
    ReportSize();
}

void UIAdBanner::SetBottomOffsetY(float y) {
    // Kept in the field because LayOut applies it only once the background has a sprite.
    offsetY_ = y;
    LayOut();
}

// Each report lays the whole scene out, so one that says nothing new is not made.
void UIAdBanner::ReportSize() {
    const Vector2 size = isClosed_ ? Vector2(0) : rect().size();
    // The screen's size is part of the comparison because the same canvas size can convert to
    // another screen size after a resize.
    const Vector4 report(size, Screen::main().size());
    if (std::exchange(reported_, report) == report) return;
    const Vector2 canvas = AppSceneBase::main()->canvasMain->rect().size();
    const int w = static_cast<int>(Common::CanvasToScreenWidth(canvas, size.x));
    const int h = static_cast<int>(Common::CanvasToScreenWidth(canvas, size.y));
    LOG_DEBUG("UIAdBanner AdBannerDidReceiveAd::w={} h={}", w, h);
    AdKitCommon::main()->AdBannerDidReceiveAd(fmt::format("{}:{}", w, h));
}

void UIAdBanner::LayOut() {
    UIView::LayOut();
    // Runs before the check for a sprite, so the size is reported even while no background has
    // arrived.
    ReportSize();
    if (!imageBg->sprite) return;
    if (auto* relation = object().GetComponent<LayOutRelation>()) relation->SetOffset({0, offsetY_});

    // As high as the banner, and squeezed only where it would be too wide.
    const Vector2 size = rect().size(), picture = imageBg->sprite.texture->size();
    // In a banner of 600 by 100, a picture of 1000 by 200 gets 0.5 both ways and is 500 wide; one
    // of 1500 by 200 gets a scaleX of 0.4 and fills the 600.
    const float scaleY = size.y / picture.y, scaleX = std::min(scaleY, size.x / picture.x);
    imageBg->object().SetLocalScale({scaleX, scaleY, 1});
    const float center = imageBg->rect().anchoredPosition.x, halfWidth = scaleX * picture.x / 2;

    FitIntoSquare(*imageAd, size.y / 3);
    // With a background 500 wide, centred at 0 in a banner of 600, this gives 0 + 250 - 300 = -50,
    // so the mark moves in with the background's right edge.
    imageAd->rect().anchoredPosition = {center + halfWidth - size.x / 2, 0};
    btnClose->rect()->anchoredPosition = imageAd->rect().anchoredPosition;

    const float iconLeft = center - halfWidth + kGap;
    const float iconWidth = FitIntoSquare(*imageIcon, kIconShare * size.y);
    imageIcon->rect().anchoredPosition = {iconLeft + iconWidth / 2, 0};

    const float textLeft = iconLeft + iconWidth + kGap, textY = size.y / 2 + 2;
    // A strip as wide as the banner is high stays free at the right end. With a height of 100, a
    // half width of 250 and a textLeft of -138, the text gets 250 - 100 + 138 = 288. A narrow
    // background would make this negative, hence the lower limit.
    const float textWidth = std::max(center + halfWidth - size.y - textLeft, 0.f);
    textTitle->rect().anchoredPosition = {textLeft, textY};
    textDetail->rect().anchoredPosition = {textLeft, -textY};
    textTitle->rect().sizeDelta.x = textDetail->rect().sizeDelta.x = textWidth;
}

}  // namespace pintu
