#pragma once

#include "dialogs/chooser/ChooserController.h"

namespace pintu {

/// Asks in which store to write a review.
class CommentViewController : public ChooserController {
public:
    static CommentViewController& main() { return RunLocal<CommentViewController>(); }
    CommentViewController() : ChooserController({"Prefab/Comment/UIComment"}) {}

    void CreateUI() override {
        ChooserController::CreateUI();
        if (ui) ui->callBackClick = {*this, &CommentViewController::OnUICommentDidClick};
    }

    /// Hands the chosen store on to whoever opened the chooser.
    void OnUICommentDidClick(const ItemInfo& row) { callBackClick(row); }
};

}  // namespace pintu
