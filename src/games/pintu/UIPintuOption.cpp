/*
 * Lets the player set up the puzzle before play. Count, shape and photo follow one pattern: the
 * choice is stored first, in PintuSetup, the preferences or photo, and then callbackSlider has the
 * owner build a new board. The other way round, the board would be built from the old choice. Play
 * hides the panel, lets go of the photo and calls callbackClose. The owner must set the callbacks
 * before OnStart, which may press Play by itself.
 */
#include "games/pintu/UIPintuOption.h"

#include "app/AudioPlay.h"
#include "app/Common.h"
#include "app/Device.h"
#include "app/StoreBuild.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Slider.h"
#include "games/GameManager.h"
#include "games/pintu/OptionsLayout.h"
#include "games/pintu/PhotoLoad.h"
#include "games/pintu/PlayArea.h"
#include "games/pintu/UIPintuBlock.h"
#include "games/pintu/UIShapeBar.h"
#include "uikit/touch/UITouchEvent.h"
#include "uikit/widget/AudioButtons.h"
#include "uikit/widget/UIButton.h"
#include "uikit/widget/UIRawImage.h"
#include "uikit/widget/UIText.h"

namespace pintu {
namespace {

constexpr char kAdVideoTipsKey[] = "KEY_ADVIDEO_TIPS";
// 12 - 2 = 10 steps, held as a float so that dividing by it keeps the fraction.
constexpr float kSliderSteps = UIPintuOption::kMostPieces - UIPintuOption::kFewestPieces;

void Place(UiRect& rect, const Rect& area) {
    rect.anchoredPosition = area.center();
    rect.sizeDelta = area.size();
}

}  // namespace

PINTU_COMPONENT(UIPintuOption, UIView);

void UIPintuOption::Describe(Fields<UIPintuOption>& fields) {
    fields.Field("imageBoard", &UIPintuOption::imageBoard)
        .Field("slider", &UIPintuOption::slider)
        .Field("textTitle", &UIPintuOption::textTitle)
        .Field("imageShape", &UIPintuOption::imageShape)
        .Field("uiShapeBar", &UIPintuOption::uiShapeBar)
        .Field("btnPlay", &UIPintuOption::btnPlay)
        .Field("btnShape", &UIPintuOption::btnShape)
        .Field("btnPhoto", &UIPintuOption::btnPhoto)
        .Field("btnCamera", &UIPintuOption::btnCamera)
        .Field("btnMusic", &UIPintuOption::btnMusic)
        .Handler("OnBtnClickPlay", &UIPintuOption::OnBtnClickPlay)
        .Handler("OnClickBtnBack", &UIPintuOption::OnClickBtnBack)
        .Handler("OnClickBtnMusic", &UIPintuOption::OnClickBtnMusic)
        .Handler("OnClickBtnShape", &UIPintuOption::OnClickBtnShape)
        .Handler("OnClickBtnPhoto", &UIPintuOption::OnClickBtnPhoto)
        .Handler("OnClickBtnCamera", &UIPintuOption::OnClickBtnCamera)
        .Message(PintuSetup::kPhotoMessage, &UIPintuOption::OnSysImageLibDidOpenFinish);
}

bool UIPintuOption::isNeedAdVideoTips() {
    return Preferences::main().GetInt(kAdVideoTipsKey, 1) != 0;
}

void UIPintuOption::SetIsNeedAdVideoTips(bool isNeeded) {
    Common::SetBool(kAdVideoTipsKey, isNeeded);
}

void UIPintuOption::OnCreate() {
    UIView::OnCreate();
    // A count already in the setup wins over the stored one, which is read only when the setup has
    // none.
    if (PintuSetup::main().rowGame <= 0) {
        const int stored = Preferences::main().GetInt(STR_KEY_PINTU_OPTION_BLOCK_N);
        // A stored 20 becomes 12, a stored 1 becomes 2, and a stored value of 0 or less gives the
        // default of 3. SetPieceCount writes the result back.
        SetPieceCount(stored > 0 ? std::clamp(stored, kFewestPieces, kMostPieces) : PINTU_OPTION_BLOCK_N_DEFAULT);
    }
    UpdateSlider();
    slider->object().AddComponent<UITouchEventWithMove>().callBackTouch = {*this, &UIPintuOption::OnSliderTouchEvent};

    uiShapeBar->object().SetActive(false);
    uiShapeBar->callBackDidClick = {*this, &UIPintuOption::OnUIShapeBarItemDidClick};
    imageShape->UpdateImage(UIPintuBlock::picShape());
    for (UIButton* button : {btnPhoto, btnCamera}) button->object().SetActive(StoreBuild::appCheckHasFinished());
    UpdateBtnMusic(btnMusic);
}

void UIPintuOption::OnStart() {
    UpdateTitle();
    UIView::OnStart();
    // With this flag set, Play is pressed without the player, which hides the panel and starts the
    // board.
    if (GameManager::main().isLoadGameScreenShot) OnBtnClickPlay();
}

void UIPintuOption::LayOut() {
    const Vector2 half = frame().size() / 2.f;
    // Room kept free at the bottom for the banner. With a frame of 1000 by 600, a banner of 50 and
    // a top bar offset of 80, the landscape area runs from (0, -250) to (500, 220).
    const float banner = GameManager::main().banner.heightAdCanvas();
    LOG_DEBUG("adbaner_h_canvas={}", banner);
    const bool isLandscape = Device::main().isLandscape();
    // In landscape the controls have the right half, and the preview the left.
    const Rect area =
        Rect::FromCorners({isLandscape ? 0 : -half.x, banner - half.y}, {half.x, half.y - PlayArea::offsetTopbarY});
    std::vector<UIButton*> tools{btnShape, btnPhoto, btnCamera, btnMusic};
    // Hidden buttons leave the list before the layout counts it, so they take up no place and
    // layout.tools[i] belongs to tools[i].
    std::erase_if(tools, [](const UIButton* tool) { return !tool->visible(); });
    const OptionsLayout layout = OptionsLayout::For(area, isLandscape, static_cast<int>(tools.size()),
                                                    {.title = textTitle->rect().size(),
                                                     .tool = btnShape->rect().size(),
                                                     .sliderHeight = slider->rect().height(),
                                                     .shapeBar = uiShapeBar->rect().size()});

    const Vector3 scale(layout.scale, layout.scale, 1);
    textTitle->rect().anchoredPosition = layout.title;
    textTitle->object().SetLocalScale(scale);
    for (size_t i = 0; i < tools.size(); ++i) {
        tools[i]->rect().anchoredPosition = layout.tools[i];
        tools[i]->object().SetLocalScale(scale);
    }
    slider->rect().anchoredPosition = layout.slider.center();
    // The scale set below shrinks the width too, so it is divided out here: a slot 300 wide at
    // scale 0.5 needs a width of 600. The height is left to shrink with the scale.
    slider->rect().sizeDelta = {layout.slider.width / layout.scale, slider->rect().height()};
    slider->object().SetLocalScale(scale);
    Place(btnPlay->rect(), layout.play);
    uiShapeBar->rect().anchoredPosition = layout.shapeBar;
    uiShapeBar->object().SetLocalScale({layout.shapeBarScale, layout.shapeBarScale, 1});
    Place(*imageBoard->rect(), layout.board);
    UIView::LayOut();
}

void UIPintuOption::SetPieceCount(int perSide) {
    // Rows and columns are set equal, so one stored number is enough for both.
    PintuSetup::main().rowGame = PintuSetup::main().colGame = perSide;
    Preferences::main().SetInt(STR_KEY_PINTU_OPTION_BLOCK_N, perSide);
}

void UIPintuOption::UpdateTitle() {
    const PintuSetup& setup = PintuSetup::main();
    textTitle->SetText(fmt::format("{}:{}", GetTextOfKey("STR_PINTU_OPTION_BLOCK"), setup.rowGame * setup.colGame));
}

void UIPintuOption::UpdateSlider() {
    slider->SetValue(static_cast<float>(PintuSetup::main().rowGame - kFewestPieces) / kSliderSteps);
    // Read back from the slider, so that a release at the same spot compares equal and builds
    // nothing.
    slideValue_ = slider->value();
}

void UIPintuOption::OnSliderTouchEvent(UITouchEvent& /*ev*/, const PointerEvent& /*eventData*/, int status) {
    if (status == UITouchEvent::STATUS_TOUCH_UP) OnSliderValueChanged(slider->value());
}

void UIPintuOption::OnSliderValueChanged(float value) {
    // The exchange stores the new value and returns the old one, so slideValue_ is already current
    // when DoSliderValueChanged reads it.
    if (std::exchange(slideValue_, value) == value) {
        LOG_DEBUG("Slider no value need to change");
        return;
    }
    DoSliderValueChanged();
}

void UIPintuOption::DoSliderValueChanged() {
    SetIsNeedAdVideoTips(false);
    // The cast drops the fraction: 0.57 gives 2 + 5 = 7 per side, and 12 takes the full value of
    // 1.
    SetPieceCount(kFewestPieces + static_cast<int>(slideValue_ * kSliderSteps));
    UpdateTitle();
    callbackSlider();
}

void UIPintuOption::OnBtnClickPlay() {
    AudioPlay::main()->PlayBtnSound();
    // Hidden before the callback, because the owner's CheckShowTitle asks whether the panel is
    // visible and would otherwise keep the title away.
    Show(false);
    // The board that Play deals keeps the photo; the next one is a level's again.
    photo = nullptr;
    callbackClose();
}

void UIPintuOption::OnClickBtnMusic() {
    ToggleMusic(btnMusic);
}

void UIPintuOption::OnClickBtnShape() {
    uiShapeBar->SetActive(!uiShapeBar->visible());
}

void UIPintuOption::OnUIShapeBarItemDidClick(UIShapeBarItem& item) {
    uiShapeBar->SetActive(false);
    UIPintuBlock::SetPicShape(item.infoItem.pic);
    imageShape->UpdateImage(item.infoItem.pic);
    callbackSlider();
}

void UIPintuOption::OnClickBtnPhoto() {
    // The object's name goes along so that the reply can find this panel; it comes as
    // kPhotoMessage, which Describe ties to OnSysImageLibDidOpenFinish.
    PintuSetup::PickPhoto(object().name, /*fromCamera=*/false);
}

void UIPintuOption::OnClickBtnCamera() {
    PintuSetup::PickPhoto(object().name, /*fromCamera=*/true);
}

void UIPintuOption::OnSysImageLibDidOpenFinish(const std::string& file) {
    PhotoLoad::Start(object(), file, {*this, &UIPintuOption::OnPhotoLoaded});
}

void UIPintuOption::OnPhotoLoaded(TexturePtr picked) {
    // The owner's UpdateLevel reads photo during the callback. A null one would make it fall back
    // to the source that the setup names.
    photo = std::move(picked);
    callbackSlider();
}

}  // namespace pintu
