#pragma once

#include "platform/netimage/NetImageParseBase.h"

namespace pintu {

/// Categories from the maker's cloud storage, and their pictures from the wallpaper service.
class NetImageParse360 : public NetImageParseBase {
public:
    using NetImageParseBase::StartParseImageList;
    using NetImageParseBase::StartParseSortList;

    float GetImageRatio() const override { return 4.f / 3; }
    void StartParseSortList(OnParsed onParsed) override;
    void StartParseImageList(const ImageItemInfo& info, OnParsed onParsed) override;
};

}  // namespace pintu
