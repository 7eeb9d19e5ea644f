/*
 * Gives popups their opening and closing sequence and two ways to size themselves. Close locks the
 * popup, tells onClose and then the manager, and finally removes it, at once or after the closing
 * animation. MakeSquare and FitInto lay content out at a minimum size and scale it down where the
 * space is smaller.
 */
#include "uikit/popup/UIViewPop.h"

#include <algorithm>

#include "app/AppRes.h"
#include "app/AudioPlay.h"
#include "engine/scene/Fields.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "uikit/popup/PopUpManager.h"

namespace pintu {

namespace {

// The wait between starting the closing animation and removing the popup.
constexpr double kClosingSeconds = 0.5;
constexpr float kSquareShare = 0.8f;
/// The side that a square board's two buttons, with their gap and rim, and its ribbon need.
constexpr float kLeastSquare = 900;

/// The scale at which content of that size is drawn when neither side is laid out shorter than `least`.
float ScaleAtLeast(Vector2 size, float least) {
    // A size of 720 by 1200 with a least of 900 gives 0.8: laid out at 900 by 1500, then drawn at
    // 720 by 1200. The 1 prevents enlarging.
    return std::min({1.f, size.x / least, size.y / least});
}

void PlaySound(const char* file) {
    if (AudioPlay* audio = AudioPlay::main()) audio->PlayFile(file);
}

}  // namespace

PINTU_COMPONENT(UIViewPop, UIView);

void UIViewPop::Describe(Fields<UIViewPop>& fields) {
    fields.Field("onOpen", &UIViewPop::onOpen)
        .Field("onClose", &UIViewPop::onClose)
        .Handler("Close", &UIViewPop::Close);
}

void UIViewPop::OnStart() {
    UIView::OnStart();
    PlaySound(AppRes::Audio_PopupOpen);
    onOpen();
}

void UIViewPop::Close() {
    // The flag is set before any handler runs, so a handler that calls Close again returns here.
    if (std::exchange(isClosing_, true)) return;
    enabled = false;
    object().GetOrAddComponent<CanvasGroup>().interactable = false;
    PlaySound(AppRes::Audio_PopupClose);
    onClose();
    if (PopUpManager* manager = PopUpManager::main()) manager->ClosePopup(*this);
    // The handlers above may have destroyed the popup.
    if (!isAlive()) return;

    Animator* animator = object().GetComponent<Animator>();
    if (!animator) return DoClose();
    animator->Play("Close");
    DestroyPopup();
}

void UIViewPop::MakeSquare(Object& box) const {
    // A frame of 1000 by 1600 gives a square of 800, laid out at 900 and scaled by 8/9.
    const Vector2 square(kSquareShare * std::min(frame().width, frame().height));
    if (square.x <= 0) return;
    const float scale = ScaleAtLeast(square, kLeastSquare);
    box.rect()->SetSize(square / scale);
    box.SetLocalScale({Vector2(scale), 1});
}

void UIViewPop::FitInto(Vector2 size, float least) {
    if (size.x <= 0 || size.y <= 0 || least <= 0) return;
    const float scale = ScaleAtLeast(size, least);
    rect().SetSize(size / scale);
    Animator* animator = object().GetComponent<Animator>();
    if (animator) animator->restScale = scale;
    // A playing animator drives the scale itself, so it gets the value through restScale instead.
    if (!animator || !animator->isPlaying()) object().SetLocalScale({Vector2(scale), 1});
}

void UIViewPop::DestroyPopup() {
    CallAfter(*this, kClosingSeconds, [this] { DoClose(); });
}

}  // namespace pintu
