#pragma once

#include "dialogs/appcenter/UIAppIcons.h"

namespace pintu {

/// The home screen's strip with the icons of up to three other apps.
class UIHomeAppCenter : public UIAppIcons {
public:
    static void Describe(Fields<UIHomeAppCenter>& fields);

    void OnClickBtnAppIcon0() { OnClickApp(0); }
    void OnClickBtnAppIcon1() { OnClickApp(1); }
    void OnClickBtnAppIcon2() { OnClickApp(2); }

    Handle<UIButton> btnAppIcon0;
    Handle<UIButton> btnAppIcon1;
    Handle<UIButton> btnAppIcon2;

protected:
    void OnCreate() override;
};

}  // namespace pintu
