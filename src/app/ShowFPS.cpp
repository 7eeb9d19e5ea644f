/*
 * Averages the frame rate over spans of a little more than fpsMeasuringDelta seconds and writes it
 * into a label. OnCreate builds the label on its own canvas and starts the first span; OnFrame
 * counts and, when a span ends, starts the next.
 */
#include "app/ShowFPS.h"

#include <fmt/core.h>

#include "app/Platform2.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace pintu {

PINTU_COMPONENT(ShowFPS, Component);

void ShowFPS::Describe(Fields<ShowFPS>& fields) {
    fields.Field("fpsMeasuringDelta", &ShowFPS::fpsMeasuringDelta);
}

void ShowFPS::OnCreate() {
    // A canvas of its own, with no scaler: its units are pixels, and it is drawn over every screen.
    overlay_ = &Object::CreateUi("FPS");
    overlay_->AddComponent<Canvas>();

    Object& label = Object::CreateUi("textFps", overlay_);
    UiRect& box = *label.rect();
    // Both anchors sit at the middle of the top edge and the pivot is the box's top left corner,
    // so the text starts 40 pixels left of the centre.
    box.anchorMin = box.anchorMax = {0.5f, 1};
    box.pivot = {0, 1};
    box.anchoredPosition = {-40, 0};
    box.sizeDelta = {200, 200};

    text_ = &label.AddComponent<Text>();
    text_->color = {1, 0, 0, 1};
    text_->fontSize = Platform2::main().isAndroid || Platform2::main().isiOS ? 40 : 20;
    text_->align = Text::Align::Left;
    text_->verticalAlign = Text::VerticalAlign::Top;
    text_->isTouchTarget = false;
    text_->text = "FPS: 0";
    countingSince_ = Clock::main().now();
}

void ShowFPS::OnFrame() {
    // Asked for before the early return below, since the frames between two updates must come too.
    RequestFrame();
    ++frames_;
    const double elapsed = Clock::main().now() - countingSince_;
    if (elapsed <= fpsMeasuringDelta) return;
    // For example, 121 frames in 2.02 seconds show as "FPS: 60".
    text_->text = fmt::format("FPS: {:.0f}", frames_ / elapsed);
    frames_ = 0;
    // This is the moment read above, so successive spans join without a gap.
    countingSince_ += elapsed;
}

void ShowFPS::OnDestroy() {
    if (overlay_) overlay_->Destroy();
}

}  // namespace pintu
