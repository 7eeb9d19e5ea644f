#pragma once

#include "screens/home/UIHomeBase.h"

namespace pintu {

/// The jigsaw editions' home view: the start picture, the app's name, and the button bars.
class UIHomePintu : public UIHomeBase {
public:
    void LayOut() override;

protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace pintu
