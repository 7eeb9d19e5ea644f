#pragma once

#include <optional>

#include "app/db/DBWordItemInfo.h"
#include "engine/core/Math.h"

namespace pintu {

/// The strokes of one character, in the order of writing and in the coordinates of the SVG templates.
struct WordPointInfo {
    /// Each stroke's outline, as SVG path data.
    std::vector<std::string> listStroke;
    /// Each stroke's centre line, from its start to its end.
    std::vector<std::vector<Vector2>> listMedian;
};

/// One level of the character game, or one favourite. Its `id` is the character.
struct WordItemInfo : ItemInfo {
    /// The name of the stroke file. A favourite gets one from LevelParseWord::ParseItem only when the dictionary cannot
    /// count its strokes.
    std::string wordCode;
    /// None until LevelParseWord::ParseItem has read it, and when the file is faulty.
    std::optional<WordPointInfo> pointInfo;
    DBWordItemInfo dbInfo;
};
using WordItemInfoPtr = std::shared_ptr<WordItemInfo>;

/// The dictionary's stroke count, else that of the stroke file: a character that the dictionary lacks is still played.
/// Empty when neither knows.
std::string StrokeCount(const WordItemInfo& info);

/// The row as an item of a list.
inline WordItemInfoPtr MakeWordItem(DBWordItemInfo row) {
    auto item = std::make_shared<WordItemInfo>();
    item->id = row.id;
    item->dbInfo = std::move(row);
    return item;
}

}  // namespace pintu
