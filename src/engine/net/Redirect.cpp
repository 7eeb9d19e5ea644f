/*
 * Decides whether a redirect may be followed, by comparing the scheme, host and port of both
 * addresses. HttpTransfer::Follow stores the returned text as the response's error, and goes on
 * only when it is empty.
 */
#include <optional>

#include "engine/net/HttpTransfer.h"

namespace pintu {
namespace {

/// Where an address leads, as the library itself reads it: the place it connects to is the place judged here.
struct Origin {
    std::string scheme;
    std::string host;
    long port = 0;
    bool isPortGiven = false;

    static std::optional<Origin> Of(std::string_view url) {
        const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(LIBCURL(curl_url)(),
                                                                         LIBCURL(curl_url_cleanup));
        // Flags of 0 make libcurl refuse a scheme it does not support, and an address without one.
        if (!parsed || LIBCURL(curl_url_set)(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) {
            return std::nullopt;
        }
        const auto part = [&](CURLUPart which, unsigned flags) -> std::optional<std::string> {
            char* text = nullptr;
            if (LIBCURL(curl_url_get)(parsed.get(), which, &text, flags) != CURLUE_OK) return std::nullopt;
            std::string copy(text);
            LIBCURL(curl_free)(text);
            return copy;
        };
        const auto scheme = part(CURLUPART_SCHEME, 0);
        const auto host = part(CURLUPART_HOST, 0);
        const auto port = part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
        if (!scheme || !host || !port) return std::nullopt;
        return Origin{ToLower(*scheme), ToLower(*host), ParseNumber<long>(*port).value_or(0),
                      part(CURLUPART_PORT, 0).has_value()};
    }

    /// The name to show: the host, and its port when the address gave one.
    std::string name() const { return isPortGiven ? fmt::format("{}:{}", host, port) : host; }
    bool isUpgradeOf(const Origin& from) const {
        return from.scheme == "http" && from.port == 80 && scheme == "https" && port == 443;
    }
    // Hosts must match as a whole: api.a.b is another host than a.b.
    bool isSameHostAs(const Origin& from) const {
        return host == from.host && ((scheme == from.scheme && port == from.port) || isUpgradeOf(from));
    }
};

}  // namespace

std::string RedirectObjection(std::string_view from, std::string_view to, bool carriesSecret) {
    const std::optional<Origin> source = Origin::Of(from);
    // libcurl may also parse other schemes, such as ftp, so IsWebUrl sorts those out first.
    const std::optional<Origin> target = IsWebUrl(to) ? Origin::Of(to) : std::nullopt;
    if (!source || !target) return "A redirect leads to an address that is not http or https";
    if (source->scheme == "https" && target->scheme == "http") {
        return fmt::format("Refused a redirect from https to http at {}", target->name());
    }
    // The message names host and port alone, since the rest of the address may hold private data.
    if (carriesSecret && !target->isSameHostAs(*source)) {
        return fmt::format("Refused to take a request that carries a secret on to another host, {}", target->name());
    }
    return "";
}

}  // namespace pintu
