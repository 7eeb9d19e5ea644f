#pragma once

#include "app/ItemInfo.h"
#include "engine/core/Json.h"

namespace pintu {

/// A reader of the current place's level list. It keeps the list until it is emptied.
class LevelParseBase {
public:
    static constexpr char PLACE_ITEM_TYPE_NONE[] = "none";
    static constexpr char PLACE_ITEM_TYPE_VIDEO[] = "video";
    static constexpr char PLACE_ITEM_TYPE_LOCK[] = "lock";
    /// The learning-progress grid shows levels in rows of this many.
    static constexpr int GUANKA_ITEM_NUM_ONE_GROUP = 5;

    virtual ~LevelParseBase() = default;

    virtual const ItemList& listGuanka() const { return listGuanka_; }
    /// Reads the list unless it is there already, and answers its length. A missing or faulty file gives no levels.
    /// Only a reader of some game has levels to read.
    virtual int ParseGuanka();
    virtual void CleanGuankaList() { listGuanka_.clear(); }
    /// Completes a level's record with what is too costly to read for a whole list.
    virtual void ParseItem(ItemInfo& /*info*/) {}

    int GetGuankaTotal() { return ParseGuanka(); }
    /// None outside the list.
    ItemInfoPtr GetGuankaItemInfo(int idx) const;
    /// The current level's record; none outside the list.
    ItemInfoPtr GetItemInfo() const;

    /// Reads the current place's picture levels as `id` and `pic` into `listGuankaItemId`, filled up with its first
    /// ones to whole groups of `count_one_group`.
    const ItemList& ParseGuankaItemId(int count_one_group);

    ItemList listGuankaItemId;

protected:
    /// None, after an error that names it, when the file is missing or has no "items".
    static Json ReadListFile(const std::string& path);

    ItemList listGuanka_;
};

}  // namespace pintu
