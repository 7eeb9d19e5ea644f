/*
 * Checks, joins, shortens for the log and encodes addresses as plain text, without parsing them in
 * full.
 */
#include <cctype>

#include "engine/net/HttpClient.h"

namespace pintu {

bool IsWebUrl(std::string_view url) {
    const std::string start = ToLower(std::string(url.substr(0, 8)));
    const bool isOneWord = std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    return isOneWord && (start.starts_with("http://") || start.starts_with("https://"));
}

std::string ServiceUrl(std::string_view address, std::string_view path) {
    address = Trim(address);
    if (address.ends_with('/')) address.remove_suffix(1);
    return address.empty() ? "" : fmt::format("{}{}", address, path);
}

std::string UrlForLog(std::string_view url) {
    std::string shown(url.substr(0, url.find_first_of("?#")));
    const size_t schemeEnd = shown.find("://");
    const size_t host = schemeEnd == std::string::npos ? 0 : schemeEnd + 3;
    const size_t at = shown.rfind('@', shown.find('/', host));
    if (at != std::string::npos && at >= host) shown.erase(host, at + 1 - host);
    return shown;
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        // isalnum follows the locale above 0x7f, so those bytes are ruled out first; "é" in UTF-8
        // becomes "%C3%A9".
        const bool isUnreserved = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
        encoded += isUnreserved ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

}  // namespace pintu
