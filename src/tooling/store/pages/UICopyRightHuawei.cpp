#include "tooling/store/pages/UICopyRightHuawei.h"

#include "app/Common.h"
#include "app/Config.h"
#include "app/FileUtil.h"
#include "app/Language.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "tooling/store/jobs/CmdToolData.h"

namespace pintu {

PINTU_COMPONENT(UICopyRightHuawei, UICopyRightBase);

void UICopyRightHuawei::OnStart() {
    UICopyRightBase::OnStart();
    const CmdToolData& job = CmdToolData::main();
    std::string name = job.apptitle;
    if (Common::isBlankString(name)) {
        const bool isOnDesktop = Common::isEditor() || Common::isPC();
        // The language is switched first because GetAppNameOfTarget looks the name up in the
        // current one. The switch holds for the whole app and is not undone here.
        if (isOnDesktop) Language::main().SetLanguage(SystemLanguage::Chinese);
        name = isOnDesktop ? GetAppNameOfTarget() : Common::GetAppName();
    }
    // The configuration is parsed for the HD or the plain target before the id is taken from it.
    Config::main().ReParseJson(isHd);
    FillIn(name, Common::isBlankString(job.appid) ? Config::main().GetAppIdOfStore(kStore) : job.appid);

    // Without its statement the page is never ready, and so ends up among the missing ones.
    if (!FileUtil::FileIsExist(BackgroundPath())) return LOG_ERROR("there is no picture {}", BackgroundPath());
    OnUIDidFinish(1);
}

}  // namespace pintu
