/*
 * Gives the store's pages their background and the app's name for the target being captured.
 */
#include "tooling/store/pages/UIShotBase.h"

#include "app/AppString.h"
#include "app/FileUtil.h"
#include "app/Language.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(UIShotBase, UIView);

void UIShotBase::Describe(Fields<UIShotBase>& fields) {
    fields.Field("imageBg", &UIShotBase::imageBg);
}

void UIShotBase::ShowPackagedBackground(const std::string& pathWithoutExtension) {
    const std::string jpeg = pathWithoutExtension + ".jpg";
    // Only the JPEG is looked for; the PNG's path is handed on without a test of its own.
    imageBg->UpdateImage(FileUtil::FileIsExistAsset(jpeg) ? jpeg : pathWithoutExtension + ".png");
}

std::string UIShotBase::GetAppNameOfTarget() const {
    return Language::main().GetString(isHd ? AppString::APP_NAME_HD : AppString::APP_NAME);
}

}  // namespace pintu
