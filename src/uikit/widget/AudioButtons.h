#pragma once

#include "uikit/widget/UIButton.h"

namespace pintu {

// Every music and sound button is painted here: coloured while its switch is on, grey while it is off.
// A button that is none is skipped.

void UpdateBtnMusic(UIButton* button);
void UpdateBtnSound(UIButton* button);

/// Flips the stored switch, starts or stops the music with it, and repaints the button.
void ToggleMusic(UIButton* button);
void ToggleSound(UIButton* button);

}  // namespace pintu
