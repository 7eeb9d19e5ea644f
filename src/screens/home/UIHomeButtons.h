#pragma once

#include "uikit/widget/UIButton.h"

namespace pintu {

/// What the home view and its bars have in common: the buttons that any of them may carry, and what those do.
class UIHomeButtons : public UIView {
public:
    static void Describe(Fields<UIHomeButtons>& fields);

    /// Opens the place list, or the level list when there is only one place.
    virtual void OnClickBtnPlay();
    /// In a kids' app the share chooser stands behind the parent gate.
    void OnClickBtnShare();
    void OnClickBtnMusic();
    void OnClickBtnSound();
    void OnClickBtnSetting();
    void OnClickBtnMore();
    void OnClickBtnAdVideo();
    /// Paints the music and sound buttons from their switches.
    void UpdateBtns();

    Handle<UIButton> btnMusic;
    Handle<UIButton> btnSound;
    Handle<UIButton> btnAdVideo;

protected:
    /// Whether the store lets this build advertise yet, by video or by the app center.
    static bool IsAdvertisingAllowed();
    static bool IsMoreAppsAllowed();
    /// A button that the template lacks is skipped.
    static void ShowButton(UIButton* button, bool isShown);

    void OnCreate() override;
    /// Does nothing while the view is on no page.
    void Push(UIViewController& page) const;
    void ShowShare();
};

}  // namespace pintu
