/*
 * Declares a spinner that starts its own animation in OnStart; Show only switches the object on or
 * off and does not call RunAction.
 */
#pragma once

#include "engine/ui/RawImage.h"
#include "uikit/UIView.h"

namespace pintu {

class ActionImage;

/// A spinner.
class UIViewLoading : public UIView {
public:
    static void Describe(Fields<UIViewLoading>& fields);

    void RunAction();
    void Show(bool isShow) { object().SetActive(isShow); }

    Handle<RawImage> imageLoading;
    Handle<ActionImage> acImage;

protected:
    void OnCreate() override;
    void OnStart() override { RunAction(); }
};

}  // namespace pintu
