#pragma once

#include "engine/ui/TableView.h"
#include "uikit/UIScreen.h"
#include "uikit/collection/GridList.h"

namespace pintu {

/// A screen with a title and a short list, on a board that is as high as the list needs and the screen allows.
class UIListScreen : public UIScreen {
public:
    static void Describe(Fields<UIListScreen>& fields);

    /// The image key of a row's background; three colours take turns.
    static const char* RowBackground(int row);
    /// Today, as "yyyy-MM-dd".
    static std::string GetDateString();

    void LayOut() override;

    Handle<Object> board;
    Handle<TableView> tableView;
    Handle<Object> btnBack;
    PrefabPtr cellItemPrefab;

protected:
    /// Where it is set, a screen too low for one whole row keeps the board as high as one, and draws it smaller.
    bool isRowKeptWhole = false;
};

}  // namespace pintu
