#pragma once

#include "screens/netimage/UINetImageCellItem.h"
#include "uikit/UIScreen.h"
#include "uikit/collection/GridList.h"

namespace pintu {

/// What the category screen and the picture screen share: a grid of tiles that is filled by a request, with a spinner
/// until the answer and a resting note when that brings nothing.
class UINetImageBase : public UIScreen {
public:
    static void Describe(Fields<UINetImageBase>& fields);

    /// These screens are left by their button only.
    void OnBack() override {}

    Handle<UIText> textTitle;
    Handle<TableView> tableView;
    Handle<UIViewLoading> uiViewLoading;
    Handle<Object> objResting;
    GridList<UINetImageCellItem> list;

protected:
    /// Tiles of that kind, as many in a row as it takes for none to be wider than that share of the design width.
    void SetUpGrid(int tag, float shareInPortrait, float shareInLandscape, float ratio);
    /// Shows the spinner until the request that is about to start has answered.
    void AwaitList();
    /// The answer to a request of the kind that the screen shows.
    void OnListParsed(bool isSuccess, const NetImageParseBase::List& items);
    virtual void OnCellItemDidClick(UINetImageCellItem& item) = 0;

    void OnStart() override;
};

}  // namespace pintu
