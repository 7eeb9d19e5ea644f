#pragma once

#include "screens/home/ActionHomeBtn.h"
#include "screens/home/UIHomeBase.h"

namespace pintu {

/// The home view of an edition that has none of its own: the name on a board and a Play button, which slide in.
class UIHomeDefault : public UIHomeBase {
public:
    static void Describe(Fields<UIHomeDefault>& fields);

    /// Does nothing until the button has arrived.
    void OnClickBtnPlay() override;
    void LayOut() override;

    Handle<ActionHomeBtn> btnPlay;

protected:
    void OnStart() override;

private:
    Rect GetPosOfImageName() const;
    Vector2 GetPosOfBtnPlay() const;
};

}  // namespace pintu
