/*
 * Paints the music and sound buttons from the switches' current state, and flips those switches.
 * The background shows on or off, while the icon stays the same.
 */
#include "uikit/widget/AudioButtons.h"

#include "app/AudioPlay.h"
#include "app/MusicBgPlay.h"
#include "engine/core/Log.h"

namespace pintu {

namespace {

void Paint(UIButton& button, bool isOn, const char* keyIcon) {
    button.imageBg->UpdateImage(UIView::GetImageOfKey(isOn ? "BtnBg" : "BtnBgGrey"));
    button.imageIcon->UpdateImageByKey(keyIcon);
}

}  // namespace

void UpdateBtnMusic(UIButton* button) {
    if (button) Paint(*button, MusicBgPlay::isOn(), "BtnIconMusic");
}

void UpdateBtnSound(UIButton* button) {
    if (button) return Paint(*button, AudioPlay::isOn(), "BtnIconSound");
    LOG_DEBUG(" UIHomeBase btn is null ");
}

void ToggleMusic(UIButton* button) {
    // The switch flips before the repaint, which reads it back. It flips even when no button is
    // given.
    MusicBgPlay::SetOn(!MusicBgPlay::isOn());
    UpdateBtnMusic(button);
}

void ToggleSound(UIButton* button) {
    AudioPlay::SetOn(!AudioPlay::isOn());
    UpdateBtnSound(button);
}

}  // namespace pintu
