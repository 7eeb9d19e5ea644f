/*
 * Sizes the board of a list screen from its row count and the room in its parent, then lets
 * UIScreen lay out the rest. Two static helpers supply row backgrounds and today's date.
 */
#include "dialogs/UIListScreen.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/time/Clock.h"

namespace pintu {

PINTU_COMPONENT(UIListScreen, UIScreen);

void UIListScreen::Describe(Fields<UIListScreen>& fields) {
    fields.Field("board", &UIListScreen::board)
        .Field("tableView", &UIListScreen::tableView)
        .Field("btnBack", &UIListScreen::btnBack)
        .Field("cellItemPrefab", &UIListScreen::cellItemPrefab);
}

const char* UIListScreen::RowBackground(int row) {
    constexpr const char* strImageBg[] = {"SettingCellBgBlue", "SettingCellBgOringe", "SettingCellBgYellow"};
    // Row 4 gives 4 % 3 = 1, the second image.
    return strImageBg[row % std::size(strImageBg)];
}

std::string UIListScreen::GetDateString() {
    using namespace std::chrono;
    const year_month_day today{sys_days(floor<days>(milliseconds(Clock::main().localTimeMs())))};
    return fmt::format("{:04}-{:02}-{:02}", int(today.year()), unsigned(today.month()), unsigned(today.day()));
}

void UIListScreen::LayOut() {
    constexpr float kWidest = 1360;
    if (const auto* list = tableView->object().GetComponent<UITableViewControllerBase>()) {
        // The table's sizeDelta.y is negative by the height that the board needs around it: -200
        // gives a rim of 200. An empty list still gets one row's height.
        const float rim = -tableView->rect().sizeDelta.y;
        const Vector2 wanted(kWidest, rim + std::max(list->numRows(), 1) * list->heightCell());
        const Vector2 room = board->parent()->rect()->size();
        const float least = rim + static_cast<float>(list->heightCell());
        // With a rim of 200, rows of 160 and room for 300, the scale is 300 / 360; the board is
        // then sized 360 high and drawn 300 high.
        const float scale = isRowKeptWhole && room.y > 0 && room.y < least ? room.y / least : 1;
        board->rect()->SetSize(glm::min(wanted, room / scale));
        board->SetLocalScale({Vector2(scale), 1});
    }
    UIScreen::LayOut();
}

}  // namespace pintu
