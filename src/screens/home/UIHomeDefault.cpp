/*
 * Places the name board and the Play button and slides them in. LayOut puts both at rest, and
 * OnStart then lifts the board out of view and animates it back to the centre that
 * GetPosOfImageName computes.
 */
#include "screens/home/UIHomeDefault.h"

#include "app/AppString.h"
#include "app/Common.h"
#include "app/Device.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(UIHomeDefault, UIHomeBase);

void UIHomeDefault::Describe(Fields<UIHomeDefault>& fields) {
    fields.Field("btnPlay", &UIHomeDefault::btnPlay);
}

void UIHomeDefault::OnStart() {
    UIHomeBase::OnStart();
    OnUIDidFinish();

    // In a frame 1000 high, a board 100 high starts at y = 600, wholly above the top edge at 500.
    UiRect& board = *imageBgName->rect();
    board.anchoredPosition = {0, frame().height / 2 + board.height()};
    Tween::MoveLocal(*imageBgName, {GetPosOfImageName().center(), 0}, btnPlay->timeAction);
    btnPlay->RunAction();
}

void UIHomeDefault::OnClickBtnPlay() {
    if (btnPlay->isActionFinish) UIHomeBase::OnClickBtnPlay();
}

Rect UIHomeDefault::GetPosOfImageName() const {
    const auto font = static_cast<float>(TextName->fontSize());
    const auto margin = static_cast<float>(TextName->fontSize() / 2 * 2);
    const float oneLine = Common::GetStringLength(TextName->text(), AppString::STR_FONT_NAME, font) + margin;

    Vector2 size(oneLine, 2 * font);
    if (Device::main().isLandscape()) {
        size.y = 1.5f * font;
    } else if (oneLine + margin > frame().width) {
        // Two lines: with font and margin 100 and oneLine 1000, a frame 1080 wide is too narrow
        // for 1100, so the board becomes 600 by 400.
        size = {oneLine / 2 + margin, 4 * font};
    }
    return Rect::FromCenter({0, (frame().height / 2 - topBarHeight) / 2}, size);
}

Vector2 UIHomeDefault::GetPosOfBtnPlay() const {
    return {0, (GetPosOfImageName().y - frame().height / 2) / 2};
}

void UIHomeDefault::LayOut() {
    const Rect board = GetPosOfImageName();
    imageBgName->rect()->SetSize(board.size());
    imageBgName->rect()->anchoredPosition = board.center();
    btnPlay->ptNormal = GetPosOfBtnPlay();
    UIHomeBase::LayOut();
}

}  // namespace pintu
