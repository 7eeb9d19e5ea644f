/*
 * Fills a row of buttons with the icons of other apps. RequestList hides the buttons and fetches
 * the list, ShowList parses it and starts one icon load per filled slot, and LoadIconImage reveals
 * a button once its picture is there. Slots and listApp share one index, which also picks the app
 * that a click opens.
 */
#include "dialogs/appcenter/UIAppIcons.h"

#include "app/Common.h"
#include "app/FileUtil.h"
#include "app/StoreBuild.h"
#include "app/media/HttpRequest.h"
#include "app/media/TextureUtil.h"
#include "dialogs/appcenter/AppPage.h"
#include "engine/scene/Fields.h"
#include "platform/apps/AppCenterData.h"
#include "platform/apps/MoreAppParser.h"

namespace pintu {
namespace {

constexpr int kLargestIcon = 512;

}  // namespace

PINTU_COMPONENT(UIAppIcons, UIView);

TexturePtr UIAppIcons::RoundRectTexture(const TexturePtr& tex) {
    return TextureUtil::RoundRectTexture(tex, 0.15234375f);
}

bool UIAppIcons::IsAllowed() {
    // iOS passes at once, other platforms only when the store's app check has finished, and
    // Windows UWP not at all.
    return (Common::isiOS() || StoreBuild::appCheckHasFinished()) && !Common::isWinUWP();
}

void UIAppIcons::RequestList(const std::string& file, const std::vector<Handle<UIButton>>& buttons) {
    for (const auto& button : buttons) {
        button->SetActive(false);
        slots_.emplace_back().button = button;
    }
    if (!IsAllowed()) return;
    HttpRequest request(*this, [this, file](const HttpRequest&, bool isSuccess, Bytes& data) {
        if (isSuccess) return ShowList(std::move(data));
        // When the request fails, the copy in the app's resources stands in; if that cannot be
        // read either, the buttons stay hidden.
        if (auto copy = FileUtil::ReadDataFromResources(Common::rootDirAppCenter() + "/" + file))
            ShowList(std::move(*copy));
    });
    request.Get(AppCenterData::UrlOf(file));
}

void UIAppIcons::ShowList(Bytes data) {
    MoreAppParser::ReadOffFrame(*this, std::move(data), MoreAppParser::ListKind::AppCenter,
                                [this](const MoreAppParser::Apps& apps) {
                                    listApp = apps;
                                    // The shorter side sets the limit: with 4 slots and 2 apps,
                                    // the last 2 buttons stay hidden.
                                    for (size_t i = 0; i < slots_.size() && i < listApp.size(); ++i)
                                        startParserImage(listApp[i].pic, i);
                                });
}

void UIAppIcons::startParserImage(const std::string& url, size_t idx) {
    slots_.at(idx).icon.Load(url, {*this, [this, idx](const TexturePtr& icon) { LoadIconImage(idx, icon); }},
                             kLargestIcon);
}

void UIAppIcons::LoadIconImage(size_t idx, const TexturePtr& icon) {
    // A failed load leaves just this button hidden; the others do not wait for it.
    if (!icon) return;
    UIButton& button = *slots_.at(idx).button;
    button.imageBg->UpdateImageTexture(icon);
    button.SetActive(true);
    LayOut();
}

void UIAppIcons::OnClickApp(int idx) {
    // Until the list has arrived listApp is empty, so a click does nothing.
    if (idx < std::ssize(listApp)) OpenAppPage(*this, listApp[idx], idx);
}

}  // namespace pintu
