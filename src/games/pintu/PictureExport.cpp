/*
 * Fits each level's picture onto one shared blank square and writes the result as a PNG named
 * after the place and the level.
 */
#include "games/pintu/PictureExport.h"

#include "app/AppFolders.h"
#include "app/media/LoadTexture.h"
#include "app/media/TextureUtil.h"
#include "engine/core/Log.h"
#include "games/pintu/PintuUtil.h"

namespace pintu {

// The arguments come by value, so the coroutine has its own copies across its waits.
Task<> ExportPictures(ItemInfoPtr place, ItemList levels) {
    constexpr int kExportSide = 800;
    const TexturePtr frame = Texture::Create(Bitmap(kExportSide, kExportSide));
    for (const ItemInfoPtr& level : levels) {
        const auto file = files::Inside(AppFolders::main().data / "convertimage", place->id + "/" + level->id + ".png");
        const TexturePtr picture = LoadTexture::LoadFileAuto(level->pic);
        // A refused path or an unloaded picture is logged, and the loop goes on.
        if (file && picture) {
            TextureUtil::SaveTextureToFile(PintuUtil::MergeTextureGPU(frame, picture), *file);
        } else {
            LOG_ERROR("The picture of level {} cannot be exported", level->id);
        }
        co_await Seconds(0.5);
    }
}

}  // namespace pintu
