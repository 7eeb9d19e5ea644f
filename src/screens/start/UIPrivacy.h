#pragma once

#include "screens/start/UIPrivacyNotice.h"

namespace pintu {

/// The privacy policy: the first screen until it is accepted, or a popup opened from the data-use notice.
class UIPrivacy : public UIPrivacyNotice {
public:
    void OnClickBtnYes() override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    bool isPopup() const { return !GetControllerInternal(); }
};

}  // namespace pintu
