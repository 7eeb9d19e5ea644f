#pragma once

#include "engine/core/Callback.h"
#include "engine/render/Texture.h"
#include "games/pintu/PintuSetup.h"
#include "uikit/UIView.h"

namespace pintu {

class Slider;
class UIButton;
class UIRawImage;
class UIShapeBar;
class UIShapeBarItem;
class UIText;
class UITouchEvent;
struct PointerEvent;

/// The panel that lies over the preview before a picture jigsaw starts: the number of pieces, the shape of the tabs, a
/// photo in place of the level's picture, and the music.
class UIPintuOption : public UIView {
public:
    static constexpr char STR_KEY_PINTU_OPTION_BLOCK_N[] = "STR_KEY_PINTU_OPTION_BLOCK_N";
    static constexpr int PINTU_OPTION_BLOCK_N_DEFAULT = 3;
    /// The slider's range, in pieces per side.
    static constexpr int kFewestPieces = 2;
    static constexpr int kMostPieces = 12;

    static void Describe(Fields<UIPintuOption>& fields);

    /// Stored: true until the slider was used or the rewarded-video tip was answered.
    static bool isNeedAdVideoTips();
    static void SetIsNeedAdVideoTips(bool isNeeded);

    void LayOut() override;
    void RunLayoutDelay() { LayOut(); }
    void Show(bool isShow) { object().SetActive(isShow); }

    void OnBtnClickPlay();
    void OnClickBtnBack() { callbackBack(); }
    void OnClickBtnMusic();
    void OnClickBtnShape();
    void OnClickBtnPhoto();
    void OnClickBtnCamera();
    /// The host's reply: the path of the picked photo.
    void OnSysImageLibDidOpenFinish(const std::string& file);

    /// The photo picked here, in place of the level's picture on every board built while the options are open, through
    /// changes of the count and the shape; none until one is picked, and again once Play has closed the options.
    TexturePtr photo;

    /// Play has closed the panel.
    Callback<> callbackClose;
    /// The count, the shape or the picture has changed, and the board is to be built anew.
    Callback<> callbackSlider;
    Callback<> callbackBack;

    Handle<Object> imageBoard;
    Handle<Slider> slider;
    Handle<UIText> textTitle;
    Handle<UIRawImage> imageShape;
    Handle<UIShapeBar> uiShapeBar;
    Handle<UIButton> btnPlay, btnShape, btnPhoto, btnCamera, btnMusic;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void SetPieceCount(int perSide);
    void UpdateTitle();
    void UpdateSlider();
    /// Only the release counts, since every change builds a board.
    void OnSliderTouchEvent(UITouchEvent& ev, const PointerEvent& eventData, int status);
    void OnSliderValueChanged(float value);
    /// Takes the count that the slider's value stands for.
    void DoSliderValueChanged();
    void OnUIShapeBarItemDidClick(UIShapeBarItem& item);
    void OnPhotoLoaded(TexturePtr picked);

    /// The slider's value when it was last acted on.
    float slideValue_ = 0;
};

}  // namespace pintu
