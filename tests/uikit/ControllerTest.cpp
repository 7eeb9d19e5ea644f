
/*
 * Exercises the page stack, overlays, popups, alerts and shared layout runs in a game started
 * without its home screen. SetUp shows a root stack, and tests then push controllers that they own
 * themselves, so a controller can still be questioned after its objects are gone. The Screen
 * template builds a bare view and counts loads and unloads. Opening, closing and laying out take
 * game time, which is why steps are separated by waits, and why a missing wait is sometimes the
 * very point of a test.
 */
#include "app/Language.h"
#include "app/PrefabCache.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/Image.h"
#include "screens/home/UIHomePintu.h"
#include "support/EditedContent.h"
#include "support/GameTest.h"
#include "support/RootStack.h"
#include "uikit/ScreenController.h"
#include "uikit/UINaviBar.h"
#include "uikit/UIScreen.h"
#include "uikit/layout/LayOutBase.h"
#include "uikit/popup/PopUpManager.h"
#include "uikit/popup/ViewAlertManager.h"

namespace pintu {

namespace {

using testing::ElementsAre;

// The base is a parameter so that pages and overlays share one counting implementation.
template <class Base>
struct Screen : Base {
    void ViewDidLoad() override {
        Base::ViewDidLoad();
        ++loads;
        // The base class has to run first, since the view is created under objController.
        auto& main = Object::CreateUi("view", this->objController).template AddComponent<UIScreen>();
        main.rect().Stretch();
        main.SetController(this);
    }
    void ViewDidUnLoad() override { ++unloads; }

    int loads = 0, unloads = 0;
};

// Notes the time of each run instead of arranging anything, so a test can tell how often and when
// a layout happened.
struct CountingLayout : LayOutBase {
    void Apply() override { times.push_back(Clock::main().now()); }
    std::vector<double> times;
};

struct CountingView : UIView {
    void UpdateLanguage() override {
        UIView::UpdateLanguage();
        ++updates;
    }
    int updates = 0;
};

class ControllerTest : public GameTest {
protected:
    void SetUp() override {
        StartBare();
        stack = &ShowRootStack();
    }

    UIViewAlert& Alert(const std::string& name) {
        const auto record = [this](UIViewAlert& alert, bool isYes) {
            // An answer is the alert's name with + for yes or - for no, so the order of the
            // entries is the order of the answers.
            answers.push_back(alert.keyName + (isYes ? "+" : "-"));
        };
        ViewAlertManager::main().ShowFull("Title", "Message", "Yes", "No", true, name, {*stack, record});
        // Gives the alert time to open, so the caller can tap it straight away.
        game->Wait(0.5);
        return *ViewAlertManager::main().ui;
    }

    NaviViewController* stack = nullptr;
    Screen<UIViewController> first, second;
    Screen<PopViewController> overlay;
    std::vector<std::string> answers;
};

TEST_F(ControllerTest, OnlyTheTopPageHasObjects) {
    second.title = "Second";
    stack->Push(&first);
    // With a single page there is nothing to go back to.
    EXPECT_FALSE(stack->uiNaviBar->btnBack->visible());
    stack->Push(&second);
    EXPECT_FALSE(first.objController);
    EXPECT_EQ(first.unloads, 1);
    EXPECT_EQ(second.objController->parent(), stack->objContent);
    EXPECT_EQ(stack->uiNaviBar->textTitle->text(), "Second");

    game->Tap("btnBack");
    EXPECT_FALSE(second.objController);
    // A covered page loses its objects, so coming back to it loads it a second time.
    EXPECT_EQ(first.loads, 2);

    stack->Replace(&second);
    EXPECT_FALSE(first.objController);
    stack->Pop();
    // One page is left before the two pops, so the second finds the stack empty and must do
    // nothing.
    stack->Pop();
    EXPECT_EQ(stack->objContent->childCount(), 0u);
}

TEST_F(ControllerTest, AStackWithoutObjectsBuildsItsTopPageWhenItIsShown) {
    stack->DestroyObjController();
    stack->Push(&first);
    stack->Push(&second);
    // While the stack has no objects of its own, pushing only records the pages.
    EXPECT_EQ(first.loads + second.loads, 0);
    ShowRootStack();
    // The page underneath is not built in passing, only the one on top.
    EXPECT_EQ(first.loads, 0);
    EXPECT_EQ(second.view->controller(), &second);
}

TEST_F(ControllerTest, APageWithoutItsTemplateCanBeLeft) {
    PageController<UIView> first({"UIRestingNote"}), broken({"MissingKey"});
    stack->Push(&first);
    for (const bool byKey : {true, false}) {
        stack->Push(&broken);
        game->Wait(0.1);
        // The key and the button are both tried, since a page that could not build its view must
        // not take either way out with it.
        byKey ? game->Back() : game->Tap("btnBack");
        game->Wait(0.5);
        EXPECT_EQ(stack->rootController, &first) << byKey;
    }
}

TEST_F(ControllerTest, AScreenTakesTheFirstTemplateThatExists) {
    // The list is tried in order: a path without a file, a key the table lacks, then a key that
    // works.
    PageController<UIView> page({"App/Prefab/Missing", "MissingKey", "UIRestingNote"});
    stack->Push(&page);
    ASSERT_TRUE(page.ui);
    EXPECT_EQ(page.ui->object().name, "restingNote");
    EXPECT_FALSE(stack->uiNaviBar->visible());

    PageController<UIView> lost({"App/Prefab/Missing"});
    stack->Push(&lost);
    // No template was found, so the page has no view; the new screen size must get by without one.
    game->Resize(kLandscape);
    EXPECT_FALSE(lost.ui);
}

// A damaged template table may name another view's template. In a program that links the tools that template loads,
// and the screen then passes it over for the next, as the game does, where the other view's class is unknown.
TEST_F(ControllerTest, AScreenPassesOverATemplateOfAnotherView) {
    const LogCapture log;
    // The content has to be edited before StartAtHome, which reads the template table while
    // starting.
    const EditedContent content(options);
    content.Write("Resources/ConfigData/Prefab/ConfigPrefabApp.json",
                  R"({"UIHomepintu": "App/Prefab/ScreenShot/UIIconpintu.prefab"})");
    StartAtHome();
    // The home view appears in spite of the wrong entry, and the error is still logged.
    EXPECT_TRUE(Driver::Find<UIHomePintu>());
    EXPECT_THAT(
        log.text(Log::Level::Error),
        testing::HasSubstr("the template App/Prefab/ScreenShot/UIIconpintu for UIHomepintu carries no UIHomeBase"));
}

TEST_F(ControllerTest, OneBackGoesToOneReceiverTheTopmost) {
    stack->Push(&first);
    stack->Push(&second);
    overlay.Show();
    UIViewAlert& alert = Alert("a");

    game->Back();
    // The open alert takes the Back but does not close on it, and nothing beneath it may react.
    EXPECT_FALSE(alert.isClosing());
    EXPECT_TRUE(overlay.objController);

    // No wait follows, so the alert is still closing when the next Back comes; that one already
    // goes to the overlay.
    alert.Close();
    game->Back();
    EXPECT_FALSE(overlay.objController);
    EXPECT_TRUE(second.objController);

    game->Back();
    EXPECT_TRUE(first.objController);
}

TEST_F(ControllerTest, AnOverlayShieldsThePageAndReportsItsCloseWhileItStillHasObjects) {
    stack->Push(&first);
    stack->Push(&second);
    std::vector<bool> hadObjects;
    // Notes whether the controller still has its objects at the moment the close is reported. That
    // the list ends with one entry shows that the second Close reports nothing.
    overlay.Show(nullptr, {*stack, [&](PopViewController& closed) { hadObjects.push_back(closed.objController); }});
    game->Tap("btnBack");
    // The tap aimed at the page's Back button is stopped by the overlay.
    EXPECT_TRUE(second.objController);
    overlay.Close();
    overlay.Close();
    EXPECT_THAT(hadObjects, ElementsAre(true));
}

TEST_F(ControllerTest, AClosingPopupTakesNoMoreTapsAndLeavesTheOneBeneathAlone) {
    UIViewAlert& lower = Alert("lower");
    const Handle<UIViewAlert> upper = &Alert("upper");
    EXPECT_FLOAT_EQ(upper->objContent->rect()->height(), 0.8f * 1152);

    // The Yes starts the closing. The No and the Close that follow come too late, so "upper+"
    // stays the only answer.
    game->Tap(upper->btnYes->object());
    game->Tap(upper->btnNo->object());
    upper->Close();
    game->Wait(0.6);
    EXPECT_FALSE(upper);
    EXPECT_THAT(answers, ElementsAre("upper+"));
    EXPECT_THAT(AppSceneBase::main()->listPopup, ElementsAre(&lower));
    // The one panel still found belongs to the lower alert, whose shade must not have faded along
    // with the upper one.
    EXPECT_FLOAT_EQ(Driver::Get("Panel").GetComponent<Image>()->color.a, 0.859375f);

    game->Tap("btnNo");
    game->Wait(0.6);
    EXPECT_THAT(answers, ElementsAre("upper+", "lower-"));
    EXPECT_FALSE(Driver::Find("Panel"));
}

TEST_F(ControllerTest, TheAlertsTemplateIsReadyOnceTheManagerIsAndAnAlertMayGoWithoutAnAnswer) {
    const std::string path = "Prefab/UIKit/UIViewAlert/UIViewAlert";
    // Checked before the manager is first used, as that first use is what loads the template.
    ASSERT_FALSE(PrefabCache::main().IsInCache(path));
    EXPECT_TRUE(ViewAlertManager::main().uiPrefab);
    EXPECT_TRUE(PrefabCache::main().IsInCache(path));

    // Both ways of taking an alert away must clear it from the list of popups without calling the
    // answer callback.
    for (const auto& takeAway : {&UIViewAlert::Remove, &UIViewAlert::Hide}) {
        const Handle<UIViewAlert> alert = &Alert("quiet");
        (alert.get()->*takeAway)();
        game->Wait(0.6);
        EXPECT_FALSE(alert);
    }
    EXPECT_THAT(answers, testing::IsEmpty());
    EXPECT_THAT(AppSceneBase::main()->listPopup, testing::IsEmpty());
}

TEST_F(ControllerTest, APopupThatClosesOutOfTurnRemovesItsOwnPanel) {
    UIViewAlert& lower = Alert("lower");
    // Taken before the second alert opens, so the handle is sure to mean the first alert's panel.
    const Handle<Object> lowerPanel = Driver::Find("Panel");
    UIViewAlert& upper = Alert("upper");
    const Handle<Object> upperPanel = Driver::Find("Panel");
    lower.Close();
    // A popup whose template does not exist is asked for during the closing; it must leave no
    // panel or list entry.
    PopUpManager::main()->Show("Prefab/Missing");
    game->Wait(0.6);
    EXPECT_FALSE(lowerPanel);
    EXPECT_EQ(Driver::Find("Panel"), upperPanel);
    EXPECT_THAT(AppSceneBase::main()->listPopup, ElementsAre(&upper));
}

TEST_F(ControllerTest, ManyLayoutsShareOneLaterRunAndThenComeToRest) {
    stack->Push(&first);
    auto& layout = Object::CreateUi("child", &first.view->object()).AddComponent<CountingLayout>();
    // Lets the layouts caused by building the view run out before anything is counted.
    game->Wait(1);

    for (int i = 0; i < 100; ++i) first.view->LayOut();
    // Cleared after the requests but before time moves, so what is counted is the one run that all
    // 100 requests share.
    layout.times.clear();
    game->Wait(1);
    EXPECT_EQ(layout.times.size(), 1u);

    first.view->LayOut();
    game->Wait(0.05);
    first.view->LayOut();
    const double last = Clock::main().now();
    game->Wait(1);
    // The delay of 0.1 s starts again with the second request. Measured from the first, the run
    // would come 0.05 s after `last`, well outside the tolerance.
    EXPECT_NEAR(layout.times.back() - last, 0.1, 0.02);
    // Nothing may remain scheduled, or an idle game would keep waking up for layouts.
    EXPECT_FALSE(Scheduler::main().NextDue());
}

TEST_F(ControllerTest, ALanguageChangeReachesEachViewOnceHoweverDeepItLies) {
    stack->Push(&first);
    Object* inner = &first.view->object();
    // `inner` moves down with each new object, so the views form a chain eight deep and it ends at
    // the lowest.
    for (int depth = 0; depth < 8; ++depth) (inner = &Object::CreateUi("level", inner))->AddComponent<CountingView>();
    inner->SetActive(false);
    Language::main().SetLanguage(SystemLanguage::Chinese, true);
    // If every view also passed the change on to all views below it, the deepest would be updated
    // many times. It is inactive as well, and must still be reached.
    EXPECT_EQ(inner->GetComponent<CountingView>()->updates, 1);
    // No controller was set on this view, so it is found through the views above it.
    EXPECT_EQ(inner->GetComponent<UIView>()->controller(), &first);
}

}  // namespace

}  // namespace pintu
