#include "games/pintu/PhotoLoad.h"

#include "app/FileUtil.h"
#include "app/PrefabCache.h"
#include "app/ResManager.h"
#include "app/media/PictureDecoder.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/Graphic.h"
#include "games/GameAlert.h"
#include "games/pintu/PintuUtil.h"
#include "uikit/widget/UIViewLoading.h"

namespace pintu {

PINTU_COMPONENT(PhotoLoad, Component);

void PhotoLoad::Start(Object& screen, const std::string& file, Callback<TexturePtr> onLoaded) {
    Object& cover = Object::CreateUi("PhotoLoad", &screen);
    cover.rect()->Stretch();
    cover.AddComponent<TouchArea>();
    PhotoLoad& load = cover.AddComponent<PhotoLoad>();
    load.onLoaded_ = std::move(onLoaded);
    // The decoder answers the cover, so a load that was left, or whose screen went, is answered by nobody.
    // A photo plays at its own size: where it is clear, over the game's background, laid under it beside the frame
    // loop, where the photo's pixels still are. Only a photo with clear parts decodes the background.
    const auto background = std::make_shared<const Bytes>(
        FileUtil::ReadDataAuto(ResManager::dirGameRes() + "/" + kBackground).value_or(""));
    const auto prepare = [background](Bitmap& photo) {
        PintuUtil::UnderPhoto(photo, [&] { return DecodePicture(*background, kBackground).value_or(Bitmap()); });
    };
    PictureDecoder::main().Decode({.source = file,
                                   .onDecoded = {load, &PhotoLoad::OnDecoded},
                                   .onRefused = {load, &PhotoLoad::OnRefused},
                                   .prepare = prepare,
                                   .file = file,
                                   .stop = load.stop_.get_token()});
    CallAfter(load, kMoment, [&load] { load.ShowSpinner(); });
}

void PhotoLoad::ShowSpinner() {
    if (const PrefabPtr prefab = PrefabCache::main().Load<UIViewLoading>("Prefab/UIKit/UIViewLoading")) {
        prefab->Instantiate<UIViewLoading>(&object());
    }
}

void PhotoLoad::OnBack() {
    LOG_DEBUG("the photo's wait was left");
    object().Destroy();
}

void PhotoLoad::OnDestroy() {
    // Nobody will hear the photo now, so the decode need not spend its seconds of a core on it.
    stop_.request_stop();
}

void PhotoLoad::OnDecoded(TexturePtr photo) {
    const Callback<TexturePtr> onLoaded = onLoaded_;
    object().Destroy();
    if (!photo) return ShowGameAlert(kFailTopic, /*hasNo=*/false, "STR_KEYNAME_VIEWALERT_PHOTO_FAIL");
    onLoaded(std::move(photo));
}

void PhotoLoad::OnRefused(PictureRefusal refusal) {
    if (refusal != PictureRefusal::TooLarge) return OnDecoded(nullptr);
    object().Destroy();
    ShowGameAlert(kTooLargeTopic, /*hasNo=*/false, "STR_KEYNAME_VIEWALERT_PHOTO_FAIL");
}

}  // namespace pintu
