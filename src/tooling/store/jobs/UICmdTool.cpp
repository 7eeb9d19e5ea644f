/*
 * Runs the parsed job as soon as the root view starts. A rounding job goes straight from picture
 * to file and ends the app, while the others give the screen the job's size and push a page that
 * captures itself. An input picture that cannot be loaded asks for exit code 1 before a page
 * opens.
 */
#include "tooling/store/jobs/UICmdTool.h"

#include "app/Common.h"
#include "app/ScreenFacts.h"
#include "app/TextureCache.h"
#include "app/media/TextureUtil.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "tooling/store/StoreOutput.h"
#include "tooling/store/jobs/CmdToolData.h"
#include "tooling/store/jobs/JobPages.h"
#include "uikit/NaviViewController.h"

namespace pintu {
namespace {

/// None, and the app ends as failed, when it cannot be read.
TexturePtr LoadInput(const std::string& path) {
    TexturePtr picture = TextureCache::main().Load(path, true);
    if (!picture) {
        LOG_ERROR("the job's picture {} cannot be read", path);
        Engine::main().Quit(1);
    }
    return picture;
}

void RoundPicture(const CmdToolData& job) {
    const TexturePtr picture = LoadInput(job.src);
    if (!picture) return;
    // The radius is passed as a share of the picture's width: 64 on a picture 512 wide gives 64 /
    // 512 = 0.125. The cast makes this a division of floats, as whole numbers would round it down
    // to 0.
    const TexturePtr rounded =
        TextureUtil::RoundRectTexture(picture, static_cast<float>(job.radius) / picture->width());
    Engine::main().Quit(TextureUtil::SaveTextureToFile(rounded, job.dst) ? 0 : 1);
}

UIViewController& PageOf(const CmdToolData& job) {
    if (job.type == CmdToolData::TypeAdHome) return AdHomeViewControllerCmd::main();
    if (job.type == CmdToolData::TypeIcon) return IconViewControllerCmd::main();
    return CopyRightViewControllerCmd::main();
}

}  // namespace

PINTU_COMPONENT(UICmdTool, UIView);

void UICmdTool::OnStart() {
    UIView::OnStart();
    LayOut();
    ShowContent();
}

void UICmdTool::ShowContent() {
    const CmdToolData& job = CmdToolData::main();
    if (job.type == CmdToolData::TypeIconRound) return RoundPicture(job);

    const bool isCopyRight = job.type == CmdToolData::TypeHuaweiCopyRight;
    const std::string background = isCopyRight ? UICopyRightBase::BackgroundPath() : job.picBg;
    // Loaded ahead of the page, so that a broken background ends the run instead of being missing
    // from the saved picture. A blank path is allowed and skips the test.
    if (!Common::isBlankString(background) && !LoadInput(background)) return;
    // A job places its title in units of a canvas that is 2048 on its long side, whatever the picture's shape.
    if (const Canvas* canvas = ScreenFacts::main().canvasMain) {
        if (auto* scaler = canvas->object().GetComponent<CanvasScaler>()) scaler->leastShorterSide = 0;
    }
    StoreOutput::SetScreen(job.width, job.height);
    if (auto* stack = dynamic_cast<NaviViewController*>(controller())) stack->Push(&PageOf(job));
}

}  // namespace pintu
