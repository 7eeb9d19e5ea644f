/*
 * Implements what the jigsaw screens have in common, around a board that the subclass holds and
 * hands over through board(). A changed option goes to UpdateLevel and so to a fresh board;
 * closing the options shows Back and sets the pieces moving. A picture from the net takes a longer
 * path: StartParsePic sends the request, OnHttpRequestFinished decodes the reply, and
 * OnParsePicFinished passes it to the subclass. OnCreate must run before the first FitTitle, which
 * relies on the title's measures taken there.
 */
#include "games/pintu/UIGameJigsaw.h"

#include "app/AppRes.h"
#include "app/AudioPlay.h"
#include "app/media/HttpRequest.h"
#include "app/media/LoadTexture.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/time/Routine.h"
#include "games/GameAlert.h"
#include "games/GameLevelParse.h"
#include "games/LanguageManager.h"
#include "games/LevelManager.h"
#include "games/pintu/JigsawBoard.h"
#include "games/pintu/PictureExport.h"
#include "uikit/AppSceneBase.h"
#include "uikit/widget/TitleRoom.h"
#include "uikit/widget/UIButton.h"

namespace pintu {
namespace {

/// The least room between the title and a button beside it, in canvas units.
constexpr float kTitleGap = 16;

}  // namespace

PINTU_COMPONENT(UIGameJigsaw, UIGameBase);

void UIGameJigsaw::Describe(Fields<UIGameJigsaw>& fields) {
    fields.Field("objTopBar", &UIGameJigsaw::objTopBar)
        .Field("btnTitle", &UIGameJigsaw::btnTitle)
        .Field("btnBack", &UIGameJigsaw::btnBack)
        .Handler("DoConvertImage", &UIGameJigsaw::DoConvertImage);
}

void UIGameJigsaw::OnCreate() {
    UIGameBase::OnCreate();
    // Read before any FitTitle alters the rect; measured later, a title already narrowed would
    // pass for the template's.
    titleWidth_ = btnTitle->rect().width();
    titleX_ = btnTitle->rect().anchoredPosition.x;
    languageGame = LanguageManager::LoadGameTable("language");
    AppSceneBase::main()->UpdateWorldBg(AppRes::IMAGE_GAME_BG);
}

Object& UIGameJigsaw::CreateBoardObject() {
    Object& board = Object::Create("GamePintu", AppSceneBase::main()->objMainWorld);
    board.SetLocalPosition({0, 0, -1});
    return board;
}

void UIGameJigsaw::LayOut() {
    UIGameBase::LayOut();
    FitTitle();
}

void UIGameJigsaw::FitTitle() {
    // In a narrow window the title would cover Back. It moves aside first, and then it gives up width; its text
    // shrinks to fit.
    btnTitle->rect().anchoredPosition.x = titleX_;
    // The shift is added to the template's x, so repeated layouts do not add up. With x = 0 and a
    // shift of -40, a second layout without the reset above would leave the title at -80.
    const TitleRoom room = TitleRoom::Beside(btnTitle->object(), titleWidth_, kTitleGap);
    btnTitle->rect().sizeDelta.x = room.width;
    btnTitle->rect().anchoredPosition.x += room.shift;
    btnTitle->LayOut();
}

void UIGameJigsaw::OnClickBtnBack() {
    AudioPlay::main()->PlayBtnSound();
    LOG_DEBUG("OnClickBtnBack");
    UIGameBase::OnClickBtnBack();
}

void UIGameJigsaw::OnUIShareDidClick(const ItemInfo& item) {
    LOG_DEBUG("GamePintu OnUIShareDidClick");
    UIGameBase::OnUIShareDidClick(item);
}

std::string UIGameJigsaw::GetImageResourcePath(int lv) const {
    const ItemInfoPtr level = GameLevelParse::main().GetGuankaItemInfo(lv);
    return level ? level->pic : "";
}

void UIGameJigsaw::ShowAdVideoTips() {
    // Either answer ends in OnAdVideoTipsAnswered, so a subclass can note that the tip was
    // answered. A yes first clears the finish callback, so that no handler set earlier hears of
    // this video.
    const auto answered = [this](bool isYes) {
        if (isYes) {
            AdKitCommon::main()->callbackAdVideoFinish = nullptr;
            AdKitCommon::main()->ShowAdVideo();
        }
        OnAdVideoTipsAnswered();
    };
    ShowGameAlert("ADVIDEO_TIPS", false, STR_KEYNAME_VIEWALERT_GAME_FINISH, {*this, answered});
}

void UIGameJigsaw::StartParsePic(const std::string& url) {
    LOG_DEBUG("StartParsePic pic={}", UrlForLog(url));
    // The request belongs to the board it was made for, which ties the reply to that board's life.
    // While there is no board, the screen itself is the owner.
    const Owner owner = board() ? Owner(*board()) : Owner(*this);
    HttpRequest(owner, std::bind_front(&UIGameJigsaw::OnHttpRequestFinished, this)).Get(url);
}

void UIGameJigsaw::OnHttpRequestFinished(const HttpRequest& request, bool isSuccess, const Bytes& data) {
    LOG_DEBUG("MoreAppParser OnHttpRequestFinished:isSuccess={}", isSuccess);
    if (!isSuccess) return LOG_WARNING("The picture {} could not be fetched", UrlForLog(request.strUrl));
    // Data that does not decode gives a null texture and stops here, so OnParsePicFinished gets no
    // null from this path.
    if (TexturePtr tex = LoadTexture::LoadFromData(data, UrlForLog(request.strUrl))) OnParsePicFinished(std::move(tex));
}

void UIGameJigsaw::OnUIPintuOptionDidClose() {
    btnBack->SetActive(true);
    if (JigsawBoard* jigsaw = board()) jigsaw->ShowItemAnimate();
    CheckShowTitle();
}

void UIGameJigsaw::OnUIPintuOptionDidSlider() {
    UpdateLevel(LevelManager::main().gameLevel());
}

void UIGameJigsaw::DoConvertImage() {
    const ItemInfoPtr place = LevelManager::main().GetPlaceItemInfo(LevelManager::main().placeLevel);
    if (place) StartRoutine(*this, ExportPictures(place, GameLevelParse::main().listGuanka()));
}

TexturePtr UIGameJigsaw::OnScreenShot() const {
    const TexturePtr shot = Texture::CreateTarget(Screen::main().width(), Screen::main().height());
    Renderer::main().RenderCamera(*mainCam(), shot);
    return shot;
}

}  // namespace pintu
