#include "games/word/UIGameWinBase.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "uikit/AppSceneBase.h"

namespace pintu {

PINTU_COMPONENT(UIGameWinBase, UIViewPop);

void UIGameWinBase::Describe(Fields<UIGameWinBase>& fields) {
    fields.Field("textTitle", &UIGameWinBase::textTitle);
}

void UIGameWinBase::UpdateItem(WordItemInfoPtr info) {
    if (info) infoGuanka_ = std::move(info);
    LOG_DEBUG("UpdateItem info.icon={}", infoGuanka_->icon);
    LayOut();
}

void UIGameWinBase::LayOut() {
    rect().SetSize(AppSceneBase::main()->sizeCanvas * CanvasShare());
    UIViewPop::LayOut();
}

}  // namespace pintu
