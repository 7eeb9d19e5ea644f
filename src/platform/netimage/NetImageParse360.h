#pragma once

#include "platform/netimage/NetImageParseBase.h"

namespace pintu {

/// Categories from the maker's cloud storage, and their pictures from the wallpaper service.
class NetImageParse360 : public NetImageParseBase {
public:
    using NetImageParseBase::StartParseImageList;
    using NetImageParseBase::StartParseSortList;

    /// A screen shows tens of categories; more are dropped as they are read.
    static constexpr size_t kMostCategories = 100;
    /// The most pictures of a category that are asked for, and so the most that are kept.
    static constexpr size_t kMostPictures = 96;

    float GetImageRatio() const override { return 4.f / 3; }
    void StartParseSortList(Owner requester, OnParsed onParsed) override;
    void StartParseImageList(Owner requester, const ImageItemInfo& info, OnParsed onParsed) override;
};

}  // namespace pintu
