/*
 * Runs a Yes or No question as a popup. The buttons, and Back where it counts as No, all end in
 * Answer, which closes the alert and reports the choice once.
 */
#include "uikit/popup/UIViewAlert.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(UIViewAlert, UIViewPop);

void UIViewAlert::Describe(Fields<UIViewAlert>& fields) {
    fields.Field("objContent", &UIViewAlert::objContent)
        .Field("textTitle", &UIViewAlert::textTitle)
        .Field("textMsg", &UIViewAlert::textMsg)
        .Field("btnYes", &UIViewAlert::btnYes)
        .Field("btnNo", &UIViewAlert::btnNo)
        .Handler("OnClickBtnYes", &UIViewAlert::OnClickBtnYes)
        .Handler("OnClickBtnNo", &UIViewAlert::OnClickBtnNo);
}

void UIViewAlert::LayOut() {
    LOG_DEBUG("UIViewAlert:frame={}", ToString(frame()));
    // The board gets its size before the base class lays out.
    MakeSquare(*objContent);
    UIViewPop::LayOut();
}

void UIViewAlert::SetText(const std::string& title, const std::string& msg, const std::string& yes,
                          const std::string& no) {
    textTitle->SetText(title);
    textMsg->SetText(msg);
    btnYes->SetText(yes);
    btnNo->SetText(no);
    LayOut();
}

void UIViewAlert::ShowBtnNo(bool isShow) {
    btnNo->object().SetActive(isShow);
    LayOut();
}

void UIViewAlert::OnBack() {
    if (isBackNo) Answer(false);
}

void UIViewAlert::Answer(bool isYes) {
    // A second click or Back during the closing animation gives no second answer.
    if (isClosing()) return;
    // Closing comes first, so the popup's close handlers have run before the callback hears the
    // answer.
    Close();
    // Just the log depends on Yes; the callback gets No as well.
    if (isYes && callback) LOG_DEBUG("UIViewAlert OnClickBtnYes: Callback");
    callback(*this, isYes);
}

}  // namespace pintu
