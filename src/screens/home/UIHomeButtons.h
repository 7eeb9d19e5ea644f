#pragma once

#include "uikit/widget/UIButton.h"

namespace pintu {

class PopViewController;
class UIViewAlert;

/// What the home view and its bars have in common: the buttons that any of them may carry, and what those do.
class UIHomeButtons : public UIView {
public:
    static void Describe(Fields<UIHomeButtons>& fields);

    /// Opens the place list, or the level list when there is only one place.
    virtual void OnClickBtnPlay();
    /// Opens the share chooser; in a kids' app each share in it stands behind the parent gate.
    void OnClickBtnShare();
    void OnClickBtnMusic();
    void OnClickBtnSound();
    void OnClickBtnSetting();
    /// Shows the settings, and paints the music and sound buttons again when they close.
    void DoClickBtnSetting();
    void OnPopViewControllerDidClose(PopViewController& controller);
    void OnClickBtnMore();
    void OnClickBtnAdVideo();
    /// Shows the share chooser, as the button does.
    void DoBtnShare();
    /// Paints the music and sound buttons from their switches.
    void UpdateBtns();
    /// The answer to the exit alert or to the update alert.
    void OnUIViewAlertFinished(UIViewAlert& alert, bool isYes);

    static constexpr const char* STR_KEYNAME_VIEWALERT_EXIT_APP = "STR_KEYNAME_VIEWALERT_EXIT_APP";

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
