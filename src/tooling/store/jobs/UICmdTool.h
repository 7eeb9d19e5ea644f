#pragma once

#include "uikit/UIView.h"

namespace pintu {

/// Starts the job: it rounds a picture itself, and opens the page of any other kind.
class UICmdTool : public UIView {
protected:
    void OnStart() override;

private:
    void ShowContent();
};

}  // namespace pintu
