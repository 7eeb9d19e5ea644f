/*
 * Shows a fixed health advice and hands over to the splash controller two seconds after the view
 * starts.
 */
#include "screens/start/UIGameSplash.h"

#include "app/Common.h"
#include "engine/scene/Fields.h"
#include "engine/time/Scheduler.h"
#include "screens/start/GameSplashViewController.h"

namespace pintu {

namespace {

constexpr double kSecondsShown = 2;

}  // namespace

PINTU_COMPONENT(UIGameSplash, UIView);

void UIGameSplash::Describe(Fields<UIGameSplash>& fields) {
    fields.Field("textTitle", &UIGameSplash::textTitle)
        .Field("textMsg0", &UIGameSplash::textMsg0)
        .Field("textMsg1", &UIGameSplash::textMsg1)
        .Field("textMsg2", &UIGameSplash::textMsg2)
        .Field("textMsg3", &UIGameSplash::textMsg3);
}

void UIGameSplash::OnCreate() {
    // The wording is prescribed, and so is the same in every language.
    textTitle->SetText("健康忠告");
    // In turn, the four lines say: refuse harmful and pirated games, beware of fraud, play in
    // moderation, and plan your time.
    textMsg0->SetText("抵制不良游戏，拒绝盗版游戏。");
    textMsg1->SetText("注意自我保护，谨防受骗上当。");
    textMsg2->SetText("适度游戏益脑，沉迷游戏伤身。");
    textMsg3->SetText("合理安排时间，享受健康生活。");
}

void UIGameSplash::OnStart() {
    UIView::OnStart();
    Common::QuorlStartUpFinish();
    OnUIDidFinish();
    // Each showing of the splash starts its own timer; GotoGame ignores all calls but the first.
    CallAfter(*this, kSecondsShown, [] { GameSplashViewController::main().GotoGame(); });
}

}  // namespace pintu
