#pragma once

#include "screens/start/UIPrivacyNotice.h"

namespace pintu {

/// The short notice on the use of data, for builds that place it. It leads on to the full policy.
class UIPrivacyDataGuide : public UIPrivacyNotice {
public:
    static void Describe(Fields<UIPrivacyDataGuide>& fields);

    void OnClickBtnYes() override;
    void OnClickBtnPrivacy();

protected:
    void OnCreate() override;
};

}  // namespace pintu
