/*
 * Asks a random multiplication and checks the two digits typed for it. Each key press fills one
 * box in turn, and the second press compares the number with resultValue_. A right answer locks
 * the pad, shows its status for a moment, then calls callbackClose and closes the gate. A wrong
 * one clears the boxes after a pause, and the same question stays.
 */
#include "dialogs/gate/UIParentGate.h"

#include "app/Common.h"
#include "app/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/Button.h"

namespace pintu {

namespace {

constexpr double kOkSeconds = 0.5;
constexpr double kFailSeconds = 1;
constexpr float kContentShare = 0.8f;
constexpr float kLogoShare = 0.7f;
constexpr float kLargestKey = 160;
/// The share of the half's width, and of its height between the title and the pad, that the question's row may take.
constexpr float kRowWidthShare = 0.96f;
constexpr float kRowHeightShare = 0.28f;

UIText& LabelOf(const Object& box) {
    return *box.FindChild("Text")->GetComponent<UIText>();
}

void Place(const Object& object, Vector2 size, Vector2 center) {
    object.rect()->SetSize(size);
    object.rect()->anchoredPosition = center;
}

}  // namespace

PINTU_COMPONENT(UIParentGate, UIScreen);

void UIParentGate::Describe(Fields<UIParentGate>& fields) {
    fields.Field("objContent", &UIParentGate::objContent)
        .Field("objLogo", &UIParentGate::objLogo)
        .Field("objNum", &UIParentGate::objNum)
        .Field("objNumBoard", &UIParentGate::objNumBoard)
        .Field("imageLogo", &UIParentGate::imageLogo)
        .Field("imageStatus", &UIParentGate::imageStatus)
        .Field("textMath", &UIParentGate::textMath)
        .Field("imageResult0", &UIParentGate::imageResult0)
        .Field("imageResult1", &UIParentGate::imageResult1);
}

void UIParentGate::OnCreate() {
    textResult0_ = &LabelOf(*imageResult0);
    textResult1_ = &LabelOf(*imageResult1);
    // These ranges give every product two digits.
    const int randomNum0 = Random::main().Range(3, 10);
    // The upper bounds themselves are not drawn, so the products run from 3 * 4 = 12 to 9 * 9 =
    // 81.
    const int randomNum1 = Random::main().Range(4, 10);
    resultValue_ = randomNum0 * randomNum1;
    textMath->SetText(fmt::format("{}X{}=", randomNum0, randomNum1));
    imageStatus->object().SetActive(false);
    for (Object* key : objNumBoard->children()) {
        key->GetOrAddComponent<Button>().onClick.Add({*this, [this, key] { OnClickImageNum(*key); }});
    }
}

void UIParentGate::LayOut() {
    const Vector2 size = kContentShare * frame().size();
    const float w = size.x, h = size.y;
    objContent->rect()->SetSize(size);
    if (Device::main().isLandscape()) {
        // With w = 900, the logo covers -450 to -150 and the question -150 to 450, so the two
        // parts meet without a gap.
        Place(*objLogo, {w / 3, h}, {-w / 3, 0});
        Place(*objNum, {2 * w / 3, h}, {w / 6, 0});
    } else {
        Place(*objLogo, {w, h / 2}, {0, h / 4});
        Place(*objNum, {w, h / 2}, {0, -h / 4});
    }

    // The question and its answer are one row, between the title and the pad; in a narrow or low half it is drawn
    // smaller rather than cut.
    Object& row = *imageResult0->parent();
    const Vector2 num = objNum->rect()->size(), rowSize = row.rect()->size();
    // In a half of 600 by 500, a row of 800 by 100 gets the least of 1, 0.72 and 1.4, so 0.72. The
    // row is never enlarged, and the scale is set afresh, so repeated layouts do not add up.
    const float fit = std::min({1.f, kRowWidthShare * num.x / rowSize.x, kRowHeightShare * num.y / rowSize.y});
    row.SetLocalScale({Vector2(std::max(fit, 0.f)), 1});

    const Vector2 pad = objNumBoard->rect()->size();
    // The ten keys stand five across and two down: a pad of 700 by 400 gives min(140, 200, 160) =
    // 140.
    const float side = std::min({pad.x / 5, pad.y / 2, kLargestKey});
    for (const Object* key : objNumBoard->children()) key->rect()->SetSize(Vector2(side));

    const Vector2 logo = imageLogo->frame().size();
    const Vector2 room = kLogoShare * objLogo->rect()->size();
    imageLogo->object().SetLocalScale({Vector2(Common::GetBestFitScale(logo.x, logo.y, room.x, room.y)), 1});
    // Comes last, so that the base layout works with the sizes set above.
    UIScreen::LayOut();
}

void UIParentGate::OnClickImageNum(const Object& key) {
    // Keys pressed while the right answer is still on show change nothing, and cannot start a
    // second callback.
    if (isPassed_) return;
    // The flag flips with each press: true means that this digit goes into the first box, false
    // that it completes the answer.
    hasFirstDigit_ = !hasFirstDigit_;
    (hasFirstDigit_ ? textResult0_ : textResult1_)->SetText(LabelOf(key).text());
    if (hasFirstDigit_) return;

    // The first box holds the tens: 4 and then 2 are read as 10 * 4 + 2 = 42.
    isPassed_ =
        10 * Common::String2Int(textResult0_->text()) + Common::String2Int(textResult1_->text()) == resultValue_;
    if (isPassed_) {
        ShowStatus("UI/ParentGate/StatusOk");
        CallAfter(*this, kOkSeconds, [this] { OnResultOk(); });
    } else {
        ShowStatus("UI/ParentGate/StatusFail");
        CallAfter(*this, kFailSeconds, [this] { OnResultFail(); });
    }
}

void UIParentGate::ShowStatus(const char* pic) {
    imageStatus->UpdateImage(pic);
    imageStatus->object().SetActive(true);
}

void UIParentGate::OnResultOk() {
    callbackClose(true);
    // The callback may have ended this gate already, so it is closed only if it is still alive.
    if (isAlive()) OnClickBtnBack();
}

void UIParentGate::OnResultFail() {
    // The pad stays open during the pause, so a right answer may have come meanwhile; its digits
    // and status must then stay.
    if (isPassed_) return;
    // A half-typed answer is dropped too, so the next digit starts in the first box again.
    hasFirstDigit_ = false;
    imageStatus->object().SetActive(false);
    textResult0_->SetText("");
    textResult1_->SetText("");
}

}  // namespace pintu
