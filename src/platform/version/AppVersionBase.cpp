/*
 * Carries a check from start to report: Init clears the last verdicts, a subclass's
 * StartParseVersion sends a Request, the reply fills strVersionStore, and ParseFinished derives
 * from it whether an update is due or a review still runs. A failed request takes the same way
 * without being read, so the listener still hears the end.
 */
#include "platform/version/AppVersionBase.h"

#include "app/Common.h"
#include "app/Config.h"
#include "app/Source.h"
#include "app/StoreBuild.h"
#include "app/media/HttpRequest.h"
#include "engine/core/Log.h"
#include "platform/version/CompareVersions.h"

namespace pintu {

void AppVersionBase::Init() {
    appNeedUpdate = isFirstCreat = appCheckForAppstore = false;
    strVersionStore.clear();
}

void AppVersionBase::StartParseVersion() {
    Report();
}

void AppVersionBase::Request(const std::string& url, std::function<void(const Bytes&)> read) {
    HttpRequest request(*this, [this, read](const HttpRequest&, bool isSuccess, const Bytes& data) {
        isNetWorkOk = isSuccess;
        if (isSuccess) read ? read(data) : ParseData(data);
        ParseFinished();
    });
    request.timeLimit = kTimeLimit;
    request.Get(url);
}

void AppVersionBase::ParseFinished() {
    LOG_DEBUG("Appversion ParseFinished strVersionStore={}", strVersionStore);
    if (Trim(strVersionStore).empty()) {
        // Without an answer no update is claimed, and a first version counts as under review.
        appCheckForAppstore |= isFirstCreat;
    } else {
        // Version 1.0.9 against 1.0.10 in the store gives -1, an update; 1.1.0 against 1.0.10
        // gives 1, so the store does not show this build yet and it counts as under review.
        const int order = CompareVersions(Common::GetAppVersion(), strVersionStore);
        LOG_DEBUG("Appversion stroe:version:{} ret={}", strVersionStore, order);
        appNeedUpdate = order < 0;
        appCheckForAppstore = order > 0;
    }
    const Config& config = Config::main();
    // Has to come before the finished flag is stored, since it can allow that.
    if (config.channel() == Source::XIAOMI && Common::GetDayIndexOfUse() > config.NO_AD_DAY())
        appCheckForAppstore = false;

    LOG_DEBUG("Appversion:appCheckForAppstore={} isNetWorkOk={}", appCheckForAppstore, isNetWorkOk);
    if (!appCheckForAppstore) Common::SetBool(StoreBuild::STRING_KEY_APP_CHECK_FINISHED, true);
    Report();
}

// Markers "v" and "=" with the end ";" take "2" from "x=1;v=2;", because "=" is looked for after
// "v".
std::string AppVersionBase::CutOut(std::string_view page, std::initializer_list<std::string_view> markers,
                                   std::string_view end) {
    for (const std::string_view marker : markers) {
        const size_t place = page.find(marker);
        if (place == std::string_view::npos) return {};
        page.remove_prefix(place + marker.size());
    }
    return Contains(page, end) ? std::string(page.substr(0, page.find(end))) : "";
}

void AppVersionBase::Report() {
    if (callbackFinished) LOG_DEBUG("Appversion ParseFinished callbackFinished");
    callbackFinished(*this);
}

}  // namespace pintu
