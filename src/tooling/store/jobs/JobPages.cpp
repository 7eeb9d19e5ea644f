/*
 * Fills each page of a job from the shared CmdToolData and captures it once it has settled. The
 * job must therefore be parsed before a page is created, and it must stay unchanged until the
 * delayed save, which reads the size and output only then.
 */
#include "tooling/store/jobs/JobPages.h"

#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/Text.h"
#include "tooling/store/jobs/CmdToolData.h"

namespace pintu {
namespace {

/// Gives the page a second to settle at its size.
void SaveScreenSoon(UIView& page, bool endsApp) {
    page.LayOut();
    CallAfter(page, 1, [endsApp] {
        CmdToolData::main().SaveScreen();
        if (endsApp) Engine::main().Quit();
    });
}

}  // namespace

PINTU_COMPONENT(UIAdHome, UIShotBase);

void UIAdHome::Describe(Fields<UIAdHome>& fields) {
    fields.Field("textTitle", &UIAdHome::textTitle);
}

void UIAdHome::OnCreate() {
    const CmdToolData& job = CmdToolData::main();
    imageBg->UpdateImage(job.picBg);
    textTitle->rect().anchoredPosition = {job.x, job.y};
    textTitle->rect().sizeDelta = {job.widthText, job.heightText};
    // A job that gives no box gets its title on one line, at the size it asks for.
    textTitle->title->wrap = job.widthText > 0;
    // Shrinking needs both sides of the box: with a widthText of 400 and a heightText of 0 the
    // title wraps but keeps its size.
    textTitle->title->shrinkToFit = job.widthText > 0 && job.heightText > 0;
    textTitle->SetText(job.apptitle);
    textTitle->SetFontSize(job.fontSize);
    textTitle->SetColor(job.color);
}

void UIAdHome::OnStart() {
    UIShotBase::OnStart();
    SaveScreenSoon(*this, true);
}

PINTU_COMPONENT(UIIcon, UIShotBase);

void UIIcon::Describe(Fields<UIIcon>& fields) {
    fields.Field("imageHD", &UIIcon::imageHD);
}

void UIIcon::OnCreate() {
    imageHD->SetActive(CmdToolData::main().isHd);
    imageBg->UpdateImage(CmdToolData::main().picBg);
}

void UIIcon::OnStart() {
    UIShotBase::OnStart();
    // Without a window there is nothing to keep on show, so there the save ends the app.
    SaveScreenSoon(*this, !Engine::main().hasWindow());
    OnUIDidFinish(0.1f);
}

PINTU_COMPONENT(UICopyRightHuaweiCmd, UICopyRightBase);

void UICopyRightHuaweiCmd::OnStart() {
    UICopyRightBase::OnStart();
    // FillIn also lays the page out, which moves both texts into their blanks, so it comes before
    // the capture is scheduled.
    FillIn(CmdToolData::main().apptitle, CmdToolData::main().appid);
    SaveScreenSoon(*this, true);
}

}  // namespace pintu
