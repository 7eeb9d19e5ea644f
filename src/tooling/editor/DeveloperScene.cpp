/*
 * Keeps a derived scene's job from running twice at once: Begin raises a flag and calls Run, and
 * the job must end in Finish on each of its paths, as only that lowers the flag.
 */
#include "tooling/editor/DeveloperScene.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "uikit/widget/UIText.h"

namespace pintu {

PINTU_COMPONENT(DeveloperScene, UIView);

void DeveloperScene::Describe(Fields<DeveloperScene>& fields) {
    fields.Field("textTitle", &DeveloperScene::textTitle);
}

void DeveloperScene::OnStart() {
    UIView::OnStart();
    if (!Engine::main().hasWindow()) Begin();
}

void DeveloperScene::OnBack() {
    isClosing_ = true;
    if (!isRunning_) Engine::main().Quit();
}

void DeveloperScene::Begin() {
    if (!std::exchange(isRunning_, true)) Run();
}

void DeveloperScene::ShowProgress(const std::string& text) {
    ShowTitle(text);
    LOG_INFO("{}", text);
}

void DeveloperScene::ShowTitle(const std::string& text) {
    textTitle->SetText(text);
}

void DeveloperScene::Finish(bool isSuccess, const std::string& text) {
    isRunning_ = false;
    ShowProgress(isSuccess ? text : "Not everything could be done; the log says what.");
    // With a window the scene stays open for another run, unless OnBack came during the job and
    // left the closing to this line.
    if (!Engine::main().hasWindow() || isClosing_) Engine::main().Quit(isSuccess ? 0 : 1);
}

}  // namespace pintu
