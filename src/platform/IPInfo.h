#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/time/Task.h"

namespace pintu {

class HttpRequest;

/// Asks a geolocation service where the device is: once per run, and only after privacy consent.
class IPInfo : public Tracked {
public:
    static constexpr const char* Key_IP_IN_CHINA = "key_ip_in_china";

    static IPInfo& main();
    /// The stored answer of the last lookup; true when there never was one.
    static bool isInChina();

    /// Starts the lookup in the background.
    void StartParserInfo();
    /// Ends when the lookup has answered or failed; at once when it did so before, or consent is missing.
    Task<> GetIpInfoAsync();
    /// Whether the device is in one of the cities from which the store's reviewers work.
    bool IsHuaweiAppStoreCheck() const;

    /// The lookup's answer when it came by way of the run's cache: read like any, and then the lookup counts as done.
    void OnHttpRequestFinished(const HttpRequest& req, bool isSuccess, const Bytes& data);
    /// Reads a reply that names the country in English.
    void ParseData(std::string_view data);
    /// Reads a reply that names the country in Chinese.
    void ParseDataChinese(std::string_view data);

private:
    void ReadReply(std::string_view data, std::string_view nameOfChina);

    bool isHttpFinish_ = false;
    Json jsonRoot_;
};

}  // namespace pintu
