#pragma once

#include "games/pintu/GamePintu.h"
#include "tooling/store/pages/UIShotBase.h"
#include "uikit/widget/UIText.h"

namespace pintu {

/// The promotion banner with a real jigsaw beside the app's name. It owns the world while it is shown.
class UIAdHomeController : public UIShotBase {
public:
    static void Describe(Fields<UIAdHomeController>& fields);

    /// Shows that level of the current place, cut three by three.
    void UpdateLevel(int level);
    void LayOut() override;

    Handle<UIText> textTitle;
    Handle<UIImage> imageHD;
    /// The part of the canvas that the jigsaw is fitted into.
    Handle<Object> objBoard;
    Handle<GamePintu> gamePintu;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace pintu
