#pragma once

#include "dialogs/chooser/ChooserController.h"

namespace pintu {

/// Asks in which store to write a review.
class CommentViewController : public ChooserController {
public:
    static CommentViewController& main() { return RunLocal<CommentViewController>(); }
    CommentViewController() : ChooserController({"Prefab/Comment/UIComment"}) {}
};

}  // namespace pintu
