#pragma once

#include "app/ItemInfo.h"

namespace pintu {

/// One row of the character dictionary or, reduced to its id, one favourite. What a table does not hold stays empty.
struct DBWordItemInfo : DBItemInfoBase {
    /// The character.
    std::string id;
    /// When the row was added: milliseconds, and the day as "2026.1.5".
    std::string addtime, date;
    /// The character as it is shown.
    std::string title;
    /// The level's "detail" text from the level list.
    std::string imagetitle;
    std::string pinyin;
    /// Words built with the character.
    std::string zuci;
    /// The radical.
    std::string bushou;
    /// The strokes: their number, their names and their order.
    std::string bihuaCount, bihuaName, bihuaOrder;
    std::string audio, gif;
    std::string meanBasic, meanDetail;
    std::string antonym;
    /// Synonyms.
    std::string homoionym;
    /// The five-stroke input code.
    std::string wubi;
    /// The traditional form.
    std::string fanti;
};

}  // namespace pintu
