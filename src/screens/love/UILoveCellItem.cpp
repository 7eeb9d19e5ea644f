/*
 * Completes a favourite from the dictionary, then shows the character with one line of detail
 * below it.
 */
#include "screens/love/UILoveCellItem.h"

#include "app/Common.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "games/word/LevelParseWord.h"

namespace pintu {

PINTU_COMPONENT(UILoveCellItem, UICellItemBase);

void UILoveCellItem::Describe(Fields<UILoveCellItem>& fields) {
    fields.Field("textTitle", &UILoveCellItem::textTitle)
        .Field("textPinyin", &UILoveCellItem::textPinyin)
        .Handler("OnClickBtnDelete", &UILoveCellItem::OnClickBtnDelete);
}

void UILoveCellItem::UpdateItem(const ItemInfoPtr& favourite) {
    // A record of another type casts to null, and the texts are then left untouched.
    infoItem = std::dynamic_pointer_cast<WordItemInfo>(favourite);
    if (!infoItem) return;
    // Must run before the row is read, since it fills in the record.
    LevelParseWord::main().ParseItem(*infoItem);
    const DBWordItemInfo& row = infoItem->dbInfo;
    LOG_DEBUG("Love UpdateInfo{}", row.title);
    textTitle->SetText(row.title);
    // A character that the dictionary lacks has no reading, but its stroke data still tells how it is written.
    const std::string strokes = StrokeCount(*infoItem);
    // With a blank reading and a stroke count of 8, the line is the STR_BIHUA text followed by
    // ":8"; with neither, it is hidden.
    const std::string detail =
        Common::isBlankString(row.pinyin) && !strokes.empty() ? GetTextOfKey("STR_BIHUA") + ":" + strokes : row.pinyin;
    textPinyin->SetText(detail);
    textPinyin->object().SetActive(!Common::isBlankString(detail));
}

}  // namespace pintu
