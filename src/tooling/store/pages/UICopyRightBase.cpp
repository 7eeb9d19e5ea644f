/*
 * Writes an app's name and id into the blanks of a statement picture, at whatever size the picture
 * is shown. Derived pages call FillIn from OnStart, and each LayOut works out both places anew
 * from the background.
 */
#include "tooling/store/pages/UICopyRightBase.h"

#include "app/Config.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

namespace pintu {
namespace {

// The middles of the statement's blanks, as shares of the picture from its lower left.
constexpr Vector2 kNameBlank{0.74f, 0.8088456f};
constexpr Vector2 kAppIdBlank{0.42933333f, 0.78110945f};

}  // namespace

PINTU_COMPONENT(UICopyRightBase, UIShotBase);

void UICopyRightBase::Describe(Fields<UICopyRightBase>& fields) {
    fields.Field("textName", &UICopyRightBase::textName).Field("textAppId", &UICopyRightBase::textAppId);
}

std::string UICopyRightBase::BackgroundPath() {
    return "UI/ScreenShot/CopyRight/bg_huawei_" + Config::main().GetAppStoreAcount(kStore) + ".png";
}

void UICopyRightBase::FillIn(const std::string& name, const std::string& appid) {
    textName->SetText(name);
    textAppId->SetText(appid);
    LOG_DEBUG("name={} appid={}", name, appid);
    LayOut();
}

void UICopyRightBase::LayOut() {
    UIShotBase::LayOut();
    const Vector2 size = imageBg->rect().size() * Vector2(imageBg->object().localScale());
    LOG_DEBUG("w={} h={}", size.x, size.y);
    // The anchored position is taken as the picture's middle. A picture of 1000 by 2000 at 0, 0
    // has its corner at -500, -1000, so the name's x is -500 + 1000 * 0.74 = 240.
    const Vector2 corner = imageBg->rect().anchoredPosition - size / 2.f;
    textName->rect().anchoredPosition = corner + size * kNameBlank;
    textAppId->rect().anchoredPosition = corner + size * kAppIdBlank;
}

}  // namespace pintu
