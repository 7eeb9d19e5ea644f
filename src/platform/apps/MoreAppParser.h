#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/ItemInfo.h"
#include "engine/core/Callback.h"
#include "engine/core/Strings.h"

namespace pintu {

class HttpRequest;
struct HttpResponse;

/// Reads every list of the maker's other apps, and drops the entries that do not suit this build or are this app.
class MoreAppParser : public Tracked {
public:
    using Apps = std::vector<ItemInfo>;
    /// An app center's entry needs a store id for this channel; the promotion banner's needs an icon instead.
    enum class ListKind { AppCenter, Banner };

    /// The kept entries, in file order. Empty, after an error, when the list or any entry is malformed.
    static Apps parserJson(std::string_view data, ListKind kind = ListKind::AppCenter);
    /// This app's own id in the store of the build's channel.
    static std::string GetAppIdCur();

    /// Fetches a list, past the cache, and hands it to `callback`.
    void startParserAppList(const std::string& url);
    /// The end of a list's request: of the one that `startParserAppList` sends, or of one through the run's cache.
    void OnRequestFinished(const HttpResponse& response);
    void OnHttpRequestFinished(const HttpRequest& request, bool isSuccess, const Bytes& data);
    /// Reads a list that has arrived and hands its kept apps to `callback`.
    void parserAppList(std::string_view data);

    Callback<const Apps&> callback;
    /// Told when the list could not be had.
    Callback<> callbackFailed;
};

}  // namespace pintu
