#pragma once

#include "dialogs/appcenter/UIAppIcons.h"

namespace pintu {

/// The icon of one other app, for a corner of a game screen.
class UIGameAppCenter : public UIAppIcons {
public:
    static void Describe(Fields<UIGameAppCenter>& fields);

    void OnClickBtnApp() { OnClickApp(0); }

    Handle<UIButton> btnApp;

protected:
    void OnCreate() override;
};

}  // namespace pintu
