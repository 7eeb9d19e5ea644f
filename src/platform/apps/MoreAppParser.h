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

    /// The most entries that are kept: a list shows a few screens of apps at most, and the rest are not read.
    static constexpr size_t kMostApps = 100;

    /// The kept entries, in file order. Empty, after an error, when the list is malformed; an entry that is malformed,
    /// or holds a value longer than its use allows, is left out after an error.
    static Apps parserJson(std::string_view data, ListKind kind = ListKind::AppCenter);
    /// The same beside the frame loop: `onRead` is given the entries in a later frame, unless the owner is gone.
    static void ReadOffFrame(Owner owner, Bytes data, ListKind kind, std::function<void(const Apps&)> onRead);
    /// This app's own id in the store of the build's channel.
    static std::string GetAppIdCur();

    /// Fetches a list, past the cache, and hands it to `callback`.
    void startParserAppList(const std::string& url);
    /// The end of a list's request: of the one that `startParserAppList` sends, or of one through the run's cache.
    void OnRequestFinished(HttpResponse& response);
    void OnHttpRequestFinished(const HttpRequest& request, bool isSuccess, Bytes& data);
    /// Reads a list that has arrived, beside the frame loop, and hands its kept apps to `callback` in a later frame.
    void parserAppList(Bytes data);

    Callback<const Apps&> callback;
    /// Told when the list could not be had.
    Callback<> callbackFailed;
};

}  // namespace pintu
