#pragma once

#include <string>
#include <vector>

#include "app/ItemInfo.h"
#include "engine/core/Callback.h"

namespace pintu {

/// A category of net pictures (`title`, `cid`) or one picture (`title`, `id`, and its address in `pic`).
struct ImageItemInfo : ItemInfo {
    std::string cid;
};

/// A source of net pictures, so that the screens need not know the services.
class NetImageParseBase : public Tracked {
public:
    using List = std::vector<ImageItemInfo>;
    /// Told of every request's end. On failure the list is empty.
    using OnParsed = Callback<bool /*isSuccess*/, const List&>;

    /// The pictures' width over their height.
    virtual float GetImageRatio() const { return 16.f / 9; }
    /// Each request answers the one who made it, and nobody once that one is gone.
    virtual void StartParseSortList(OnParsed /*onParsed*/) {}
    virtual void StartParseImageList(const ImageItemInfo& /*info*/, OnParsed /*onParsed*/) {}
};

}  // namespace pintu
