/*
 * Loads a privacy text, sizes the board and quits on refusal. Subclasses name the text from their
 * OnCreate and decide what acceptance does.
 */
#include "screens/start/UIPrivacyNotice.h"

#include "app/FileUtil.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

namespace pintu {

namespace {

constexpr float kShareOfFrame = 0.8f;

}  // namespace

PINTU_COMPONENT(UIPrivacyNotice, UIViewPop);

void UIPrivacyNotice::Describe(Fields<UIPrivacyNotice>& fields) {
    fields.Field("objContent", &UIPrivacyNotice::objContent)
        .Field("textView", &UIPrivacyNotice::textView)
        .Handler("OnClickBtnYes", &UIPrivacyNotice::OnClickBtnYes)
        .Handler("OnClickBtnNo", &UIPrivacyNotice::OnClickBtnNo);
}

void UIPrivacyNotice::ShowText(const std::string& fileName) {
    const std::string path = "ConfigDataCommon/Privacy/" + fileName;
    const auto text = FileUtil::ReadStringFromResources(path);
    // A missing text is only logged: the board still opens, with an empty text.
    if (!text) LOG_ERROR("The privacy text {} is missing", path);
    textView->SetText(text.value_or(""));
}

void UIPrivacyNotice::OnClickBtnNo() {
    Engine::main().Quit();
}

void UIPrivacyNotice::LayOut() {
    // Sized before the base lays out; a frame of 1000 by 2000 gives a board of 800 by 1600.
    objContent->rect()->SetSize(frame().size() * kShareOfFrame);
    UIViewPop::LayOut();
}

}  // namespace pintu
