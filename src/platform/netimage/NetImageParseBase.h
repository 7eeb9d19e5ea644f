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
    /// Who hears of the requests that are started without a receiver of their own: the screen that shows the lists.
    struct Delegate {
        OnParsed OnNetImageParseDidParseSortList;
        OnParsed OnNetImageParseDidParseImageList;
    };

    /// The pictures' width over their height.
    virtual float GetImageRatio() const { return 16.f / 9; }
    /// Each request belongs to the one who made it: it answers nobody else, and once that one is gone it is dropped,
    /// its transfer and its reading too. The source itself outlives the screens, so it owns none of them.
    virtual void StartParseSortList(Owner /*requester*/, OnParsed /*onParsed*/) {}
    virtual void StartParseImageList(Owner /*requester*/, const ImageItemInfo& /*info*/, OnParsed /*onParsed*/) {}

    void SetDelegate(Delegate dg) { iDelegate = std::move(dg); }
    /// The same requests, answering the delegate of the moment they start and belonging to it.
    void StartParseSortList() {
        const OnParsed& onParsed = iDelegate.OnNetImageParseDidParseSortList;
        StartParseSortList(onParsed.owner(), onParsed);
    }
    void StartParseImageList(const ImageItemInfo& info) {
        const OnParsed& onParsed = iDelegate.OnNetImageParseDidParseImageList;
        StartParseImageList(onParsed.owner(), info, onParsed);
    }

    Delegate iDelegate;
};

}  // namespace pintu
