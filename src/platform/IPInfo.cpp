/*
 * Looks up the device's country and keeps a yes or no in the preferences, where isInChina finds it
 * in later runs too. Fetched replies and those handed in both end in ReadReply, which is told how
 * the reply spells the country's name.
 */
#include "platform/IPInfo.h"

#include "app/Common.h"
#include "app/Consent.h"
#include "app/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/net/Fetch.h"
#include "engine/storage/Preferences.h"

namespace pintu {

IPInfo& IPInfo::main() {
    return RunLocal<IPInfo>();
}

bool IPInfo::isInChina() {
    return Preferences::main().GetInt(Key_IP_IN_CHINA, 1) != 0;
}

void IPInfo::StartParserInfo() {
    StartRoutine(*this, GetIpInfoAsync());
}

Task<> IPInfo::GetIpInfoAsync() {
    if (isHttpFinish_ || !Consent::isFinish()) co_return;
    LOG_DEBUG("IPInfo GetIpInfoAsync 0");
    HttpCall call;
    call.url = ServiceUrl(Settings::main().ipLookup, "/json");
    call.timeLimit = 10;
    const HttpResponse response = co_await Fetch(call);
    // Set before the status is looked at, so a failed lookup also counts as done and is not
    // repeated in this run.
    isHttpFinish_ = true;
    LOG_DEBUG("IPInfo answered with status {}", response.status);
    if (response.ok()) ParseData(response.body);
}

void IPInfo::OnHttpRequestFinished(const HttpRequest& /*req*/, bool isSuccess, const Bytes& data) {
    if (isSuccess) ParseData(data);
    isHttpFinish_ = true;
}

bool IPInfo::IsHuaweiAppStoreCheck() const {
    const std::string city = ToLower(jsonRoot_["city"].String());
    return city == "shenzhen" || city == "dongguan";
}

void IPInfo::ParseData(std::string_view data) {
    ReadReply(data, "china");
}

void IPInfo::ParseDataChinese(std::string_view data) {
    ReadReply(data, "中国");
}

void IPInfo::ReadReply(std::string_view data, std::string_view nameOfChina) {
    if (data.empty()) {
        LOG_DEBUG("IPInfo ParseData data is null");
        return;
    }
    jsonRoot_ = Json::ParseAnswer(data, "the location service's reply");
    const auto country = jsonRoot_["country"].AsString();
    // A reply without a country leaves the stored answer as it was.
    if (!country) return;

    // The whole name must match: "China" becomes "china" and stores 1, while "CN" becomes "cn" and
    // stores 0.
    const bool isChina = ToLower(*country) == nameOfChina;
    LOG_DEBUG("isChina: country:{} isChina={}", *country, isChina);
    Common::SetIpInChina(isChina);
    Preferences::main().SetInt(Key_IP_IN_CHINA, isChina);
    LOG_DEBUG("read: isChina={} value={}", isInChina(), Preferences::main().GetInt(Key_IP_IN_CHINA));
}

}  // namespace pintu
