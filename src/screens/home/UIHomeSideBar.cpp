/*
 * Decides on creation whether the more-apps and share buttons show, and turns the strip of buttons
 * with the screen on each layout.
 */
#include "screens/home/UIHomeSideBar.h"

#include "app/Config.h"
#include "app/Device.h"
#include "engine/scene/Fields.h"

namespace pintu {

namespace {

constexpr float kCellSize = 168;

}  // namespace

PINTU_COMPONENT(UIHomeSideBar, UIHomeButtons);

void UIHomeSideBar::Describe(Fields<UIHomeSideBar>& fields) {
    fields.Field("btnMore", &UIHomeSideBar::btnMore)
        .Field("btnShare", &UIHomeSideBar::btnShare)
        .Field("layoutBtnSide", &UIHomeSideBar::layoutBtnSide);
}

void UIHomeSideBar::OnCreate() {
    UIHomeButtons::OnCreate();
    ShowButton(btnMore, IsMoreAppsAllowed());
    ShowButton(btnShare, Config::main().isHaveShare());
}

void UIHomeSideBar::LayOut() {
    LayOutGrid& grid = *layoutBtnSide;
    const int count = grid.GetChildCount(false);
    const bool isRow = Device::main().isLandscape();
    grid.col = isRow ? count : 1;
    grid.row = isRow ? 1 : count;
    // The grid is sized to whole cells: five buttons take 840 by 168 in landscape and 168 by 840
    // in portrait.
    grid.rect().SetSize(Vector2(grid.col, grid.row) * kCellSize);
    UIHomeButtons::LayOut();
}

}  // namespace pintu
