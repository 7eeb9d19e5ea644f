#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/ItemInfo.h"
#include "engine/core/Callback.h"

namespace pintu {

/// Reads every list of the maker's other apps, and drops the entries that do not suit this build or are this app.
class MoreAppParser : public Tracked {
public:
    using Apps = std::vector<ItemInfo>;
    /// An app center's entry needs a store id for this channel; the promotion banner's needs an icon instead.
    enum class ListKind { AppCenter, Banner };

    /// The kept entries, in file order. Empty, after an error, when the list or any entry is malformed.
    static Apps parserJson(std::string_view data, ListKind kind = ListKind::AppCenter);

    /// Fetches a list, past the cache, and hands it to `callback`.
    void startParserAppList(const std::string& url);

    Callback<const Apps&> callback;
    Callback<> callbackFailed;
};

}  // namespace pintu
