/*
 * Gives composed store pages their texts, pictures and grid positions, and keeps the list of the
 * objects they have to remove. Init must run before a title is asked for, since it fills both text
 * tables.
 */
#include "tooling/store/ShotBase.h"

#include "app/FileUtil.h"
#include "app/Language.h"
#include "app/media/LoadTexture.h"
#include "engine/scene/Fields.h"
#include "uikit/layout/LayOut.h"

namespace pintu {
namespace {

constexpr const char* kCaptions = "GameData/screenshot/language/language.csv";

LTLocalization ReadTable(const std::string& path) {
    LTLocalization table;
    // A file that cannot be read is handed on as empty text.
    table.Init(FileUtil::ReadDataAuto(path).value_or(""), path);
    table.SetLanguage(Language::main().GetLanguage());
    table.ReadData();
    return table;
}

}  // namespace

PINTU_COMPONENT(ShotBase, Component);

void ShotBase::Init() {
    language_ = ReadTable("GameData/language/language.csv");
    // Without a caption file, titles are looked up in the app's own texts.
    languageShot_ = FileUtil::FileIsExistAsset(kCaptions) ? ReadTable(kCaptions) : language_;
}

std::string ShotBase::GetTitle(int idx) const {
    return languageShot_.GetText("SCREENSHOT_TITLE_" + std::to_string(idx));
}

TexturePtr ShotBase::LoadTex(const std::string& pic) {
    return FileUtil::FileIsExistAsset(pic) ? LoadTexture::LoadFromAsset(pic) : LoadTexture::LoadFromResource(pic);
}

Vector2 ShotBase::GetPositionOfRect(const Rect& rect, int row, int col, int i, int j) {
    LayOut grid;
    grid.rect = rect;
    grid.row = row;
    grid.col = col;
    return grid.GetItemPostion(i, j);
}

void ShotBase::ClearAllChild() {
    // The list is emptied before the first Destroy, so code that runs during the loop finds no old
    // entries. Handles whose object is already gone are skipped.
    for (const Handle<Object>& item : std::exchange(listItem, {})) {
        if (item) item->Destroy();
    }
}

}  // namespace pintu
