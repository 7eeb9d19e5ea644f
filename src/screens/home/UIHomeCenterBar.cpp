/*
 * Runs the home view's central buttons, which choose where the puzzle picture comes from or open
 * the learning and love pages. Each way into a game records its imageSource in the shared
 * PintuSetup before it pushes a page. A photo takes longer: PickPhoto asks for it, a message
 * brings the file, PhotoLoad reads it, and OnPhotoLoaded opens the game.
 */
#include "screens/home/UIHomeCenterBar.h"

#include <algorithm>

#include "app/Common.h"
#include "app/Config.h"
#include "app/Device.h"
#include "app/StoreBuild.h"
#include "engine/scene/Fields.h"
#include "games/GameViewController.h"
#include "games/pintu/PhotoLoad.h"
#include "games/pintu/PintuSetup.h"
#include "screens/home/UIHomeBase.h"
#include "screens/learn/LearnProgressViewController.h"
#include "screens/love/LoveViewController.h"
#include "screens/netimage/NetImageViewController.h"

namespace pintu {

namespace {

constexpr float kRowHeight = 256;

}  // namespace

PINTU_COMPONENT(UIHomeCenterBar, UIHomeButtons);

void UIHomeCenterBar::Describe(Fields<UIHomeCenterBar>& fields) {
    fields.Field("btnLearn", &UIHomeCenterBar::btnLearn)
        .Field("btnAddLove", &UIHomeCenterBar::btnAddLove)
        .Field("btnPhoto", &UIHomeCenterBar::btnPhoto)
        .Field("btnCamera", &UIHomeCenterBar::btnCamera)
        .Field("btnNetImage", &UIHomeCenterBar::btnNetImage)
        .Field("grid", &UIHomeCenterBar::grid)
        .Handler("OnClickBtnPhoto", &UIHomeCenterBar::OnClickBtnPhoto)
        .Handler("OnClickBtnCamera", &UIHomeCenterBar::OnClickBtnCamera)
        .Handler("OnClickBtnNetImage", &UIHomeCenterBar::OnClickBtnNetImage)
        .Handler("OnClickBtnLearn", &UIHomeCenterBar::OnClickBtnLearn)
        .Handler("OnClickBtnAddLove", &UIHomeCenterBar::OnClickBtnAddLove)
        .Message(PintuSetup::kPhotoMessage, &UIHomeCenterBar::OnSysImageLibDidOpenFinish);
}

void UIHomeCenterBar::OnCreate() {
    UIHomeButtons::OnCreate();
    const std::string edition = Common::appKeyName();
    // Own pictures wait for the store check, and the "Word" edition does not offer them at all.
    const bool takesOwnPictures = StoreBuild::appCheckHasFinished() && edition != "Word";
    for (UIButton* button : {btnPhoto, btnCamera, btnNetImage}) ShowButton(button, takesOwnPictures);
    ShowButton(btnLearn, Config::main().APP_FOR_KIDS() && edition != "Car");
    ShowButton(btnAddLove, false);
}

void UIHomeCenterBar::LayOut() {
    const int count = grid->GetChildCount(false);
    // Five children in portrait give 2 columns and (5 + 2 - 1) / 2 = 3 rows, so the bar is 768
    // high; in landscape they share one row of 256.
    grid->col = Device::main().isLandscape() ? count : std::min(count, 2);
    // With no children col is 0 too, and the test avoids dividing by it.
    grid->row = count > 0 ? (count + grid->col - 1) / grid->col : 0;
    rect().SetSize({rect().width(), static_cast<float>(grid->row) * kRowHeight});
    // Comes last, so that the base class lays out with the new size.
    UIHomeButtons::LayOut();
}

void UIHomeCenterBar::OnClickBtnPlay() {
    // Replaces the source that an earlier photo or net picture may have left.
    PintuSetup::main().imageSource = PintuSetup::ImageSource::GAME_INNER;
    UIHomeButtons::OnClickBtnPlay();
}

void UIHomeCenterBar::OnClickBtnPhoto() {
    PintuSetup::PickPhoto(object().name, /*fromCamera=*/false);
}

void UIHomeCenterBar::OnClickBtnCamera() {
    PintuSetup::PickPhoto(object().name, /*fromCamera=*/true);
}

void UIHomeCenterBar::OnSysImageLibDidOpenFinish(const std::string& file) {
    // The cover lies over the whole home view, of which the bar is a part.
    UIHomeBase* home = object().GetComponentInParent<UIHomeBase>();
    // Without a home view above it, the bar's own object is used.
    PhotoLoad::Start(home ? home->object() : object(), file, {*this, &UIHomeCenterBar::OnPhotoLoaded});
}

void UIHomeCenterBar::OnPhotoLoaded(TexturePtr photo) {
    // Texture and source are stored before the push, so the game page finds both when it opens.
    PintuSetup::main().texGamePic = std::move(photo);
    PintuSetup::main().imageSource = PintuSetup::ImageSource::SYSTEM_IMAGE_LIB;
    Push(GameViewController::main());
}

void UIHomeCenterBar::OnClickBtnNetImage() {
    PintuSetup::main().imageSource = PintuSetup::ImageSource::NET;
    Push(NetImageViewController::main());
}

void UIHomeCenterBar::OnClickBtnLearn() {
    Push(LearnProgressViewController::main());
}

void UIHomeCenterBar::OnClickBtnAddLove() {
    Push(LoveViewController::main());
}

}  // namespace pintu
