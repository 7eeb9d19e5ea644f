/*
 * Picks a character's stroke count, preferring the dictionary's text to a count of the outlines.
 */
#include "games/word/WordItemInfo.h"

#include "app/Common.h"

namespace pintu {

std::string StrokeCount(const WordItemInfo& info) {
    if (!Common::isBlankString(info.dbInfo.bihuaCount) || !info.pointInfo) return info.dbInfo.bihuaCount;
    return std::to_string(info.pointInfo->listStroke.size());
}

}  // namespace pintu
