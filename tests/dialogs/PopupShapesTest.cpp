#include <functional>

#include "app/AppString.h"
#include "dialogs/UpdateAlert.h"
#include "dialogs/chooser/CommentViewController.h"
#include "dialogs/chooser/ShareViewController.h"
#include "dialogs/gate/ParentGateViewController.h"
#include "engine/ui/Button.h"
#include "support/GameTest.h"
#include "support/RootStack.h"
#include "uikit/popup/PopUpManager.h"
#include "uikit/popup/ViewAlertManager.h"

namespace pintu {
namespace {

/// A finger's width, in pixels: no button is smaller on its shorter side.
constexpr float kLeastButton = 56;
/// Rounding of the layout, in pixels.
constexpr float kSlack = 1;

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

    /// Every button on the popup lies wholly on the screen, on none of the others, is large enough for a finger, and
    /// answers a tap at its centre.
    void ExpectButtonsFit(const Object& root, const std::string& where) const {
        const Rect screen{0, 0, static_cast<float>(GetParam().x), static_cast<float>(GetParam().y)};
        std::vector<std::pair<const Object*, Rect>> buttons;
        for (Object* object : Driver::ActiveObjects()) {
            if (!object->GetComponent<Button>() || !object->path().starts_with(root.path())) continue;
            const Rect rect = *Driver::RectOf(*object);
            EXPECT_TRUE(rect.x >= -kSlack && rect.y >= -kSlack && rect.max().x <= screen.max().x + kSlack &&
                        rect.max().y <= screen.max().y + kSlack)
                << object->name << " lies at " << ToString(rect) << ", " << where;
            EXPECT_GE(std::min(rect.width, rect.height), kLeastButton)
                << object->name << " is " << ToString(rect) << ", " << where;
            EXPECT_TRUE(Driver::AnswersAtCenter(*object)) << object->name << ", " << where;
            for (const auto& [other, otherRect] : buttons) {
                const Rect both = rect.Intersection(otherRect);
                EXPECT_TRUE(both.empty() || both.width <= kSlack || both.height <= kSlack)
                    << object->name << " lies on " << other->name << ", " << where;
            }
            buttons.emplace_back(object, rect);
        }
        EXPECT_FALSE(buttons.empty()) << where;
    }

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
        for (size_t way = 0; way < popup.closers.size(); ++way) {
            const std::string where = Where(popup.name) + fmt::format(", closed by way {}", way + 1);
            popup.open();
            game->Wait(1);
            const Object* root = Driver::Find(popup.root);
            ASSERT_TRUE(root) << where;
            if (way == 0) ExpectButtonsFit(*root, where);
            if (way == 0 && std::string(popup.root) == "UIParentGate") {
                const Rect question = *Driver::RectOf(Driver::Get("textMath"));
                EXPECT_GE(question.x, 0) << "the question is cut, " << where;
            }
            popup.closers[way]();
            game->Wait(1);
            EXPECT_FALSE(Driver::Find(popup.root)) << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, PopupShapes,
                         testing::Values(PixelSize(2048, 512), PixelSize(3200, 800), PixelSize(4096, 1024),
                                         PixelSize(512, 2048), PixelSize(800, 3200), PixelSize(1024, 4096),
                                         PixelSize(1280, 800), PixelSize(540, 960), PixelSize(800, 480)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace pintu
