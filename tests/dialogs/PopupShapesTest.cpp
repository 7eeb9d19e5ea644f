/*
 * Runs one test for each window size in reach::kShapes. The test fills a table of popups, each
 * with a function that opens it, the name of its root object and the ways to close it, and then
 * works through the table in a single running game. A popup is opened once for each of its
 * closers, must show its root, and must have lost it after the closer has run. As the game is
 * shared, a popup that stayed open would still be there for the rounds after it.
 */
#include <functional>

#include "app/AppString.h"
#include "dialogs/UpdateAlert.h"
#include "dialogs/chooser/CommentViewController.h"
#include "dialogs/chooser/ShareViewController.h"
#include "dialogs/gate/ParentGateViewController.h"
#include "support/GameTest.h"
#include "support/Reach.h"
#include "support/RootStack.h"
#include "uikit/popup/PopUpManager.h"
#include "uikit/popup/ViewAlertManager.h"

namespace pintu {
namespace {

/// Every popup, alert and chooser, at window shapes from 4:1 to 1:4 and at ordinary sizes.
class PopupShapes : public GameTest, public testing::WithParamInterface<PixelSize> {
protected:
    struct Popup {
        const char* name;
        /// The object that the popup's buttons lie on.
        const char* root;
        std::function<void()> open;
        /// The ways that close it; each is tried on a popup opened anew.
        std::vector<std::function<void()>> closers;
    };

    std::string Where(const char* popup) const { return fmt::format("{} at {}x{}", popup, GetParam().x, GetParam().y); }

    static void ShowAlert(bool hasNo) {
        const auto text = UIView::GetTextOfKey;
        ViewAlertManager::main().ShowFull(text(AppString::STR_UIVIEWALERT_TITLE_APP_EXIT),
                                          text(AppString::STR_UIVIEWALERT_MSG_APP_EXIT),
                                          text(AppString::STR_UIVIEWALERT_YES), text(AppString::STR_UIVIEWALERT_NO),
                                          hasNo, "test", {}, /*isBackNo=*/true);
    }
};

TEST_P(PopupShapes, KeepEveryButtonWholeApartLargeAndAnsweringAndClose) {
    options.size = GetParam();
    StartBare();
    ShowRootStack();
    // Gives back a closure, so that the tap happens when a closer is called and not while the
    // table is built.
    const auto tap = [this](const char* name) { return [this, name] { game->Tap(name); }; };
    const auto back = [this] { game->Back(); };
    const Popup popups[] = {
        {"the exit alert", "UIViewAlert", [] { ShowAlert(true); }, {tap("btnNo"), tap("btnYes"), back}},
        {"the version alert", "UIViewAlert", [] { ShowUpdateAlert(); }, {tap("btnYes"), back}},
        {"the language popup",
         "UILanguage",
         [] { PopUpManager::main()->Show("Prefab/Setting/UILanguage"); },
         {tap("btnBack")}},
        {"the parent gate", "UIParentGate", [] { ParentGateViewController::main().Ask({}); }, {tap("btnBack"), back}},
        {"the review-store chooser",
         "UIComment",
         [] { CommentViewController::main().Choose({}); },
         {tap("btnBack"), back}},
        {"the share chooser", "UIShare", [] { ShareViewController::main().Choose({}); }, {tap("btnBack"), back}},
    };
    for (const Popup& popup : popups) {
        // A closer takes the popup away, so each round starts with a new open(). With btnNo,
        // btnYes and back, the exit alert is opened three times.
        for (size_t way = 0; way < popup.closers.size(); ++way) {
            const std::string where = Where(popup.name) + fmt::format(", closed by way {}", way + 1);
            popup.open();
            game->Wait(1);
            const Object* root = Driver::Find(popup.root);
            // An ASSERT, because the root is dereferenced below.
            ASSERT_TRUE(root) << where;
            // The buttons are measured in the first round only, since the later rounds open the
            // same popup at the same size. The result must be above 0, or a popup without buttons
            // would pass.
            if (way == 0) {
                EXPECT_GT(reach::ExpectButtonsWithinReach(*root, GetParam(), where), 0) << where;
            }
            if (way == 0 && std::string(popup.root) == "UIParentGate") {
                // An x below 0 would put the start of the question beyond the left edge.
                const Rect question = *Driver::RectOf(Driver::Get("textMath"));
                EXPECT_GE(question.x, 0) << "the question is cut, " << where;
            }
            popup.closers[way]();
            game->Wait(1);
            EXPECT_FALSE(Driver::Find(popup.root)) << where;
        }
    }
}

// GoogleTest wants unique names of letters, digits and underscores, so a size becomes, say,
// 480x800, and kShapes must not hold the same size twice.
INSTANTIATE_TEST_SUITE_P(Windows, PopupShapes, testing::ValuesIn(reach::kShapes),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace pintu
