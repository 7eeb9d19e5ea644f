/*
 * Works out, per store, which version is published and which addresses the update and comment
 * links open. StartParseVersion sets what is known beforehand and requests the rest; ParseData
 * takes the version out of the reply's bytes. AppVersionWin sends no request and finishes at once.
 */
#include "platform/version/StoreCheckers.h"

#include "app/Common.h"
#include "app/Config.h"
#include "app/Settings.h"
#include "app/Source.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "platform/IPInfo.h"
#include "platform/version/StorePages.h"

namespace pintu {

void AppVersionGP::StartParseVersion() {
    strUrlAppstore = strUrlComment = store_pages::GooglePlay(Common::GetAppPackage());
    Request(strUrlAppstore);
}

void AppVersionGP::ParseData(const Bytes& data) {
    // The page is cut by the text around the version, so this depends on how Google lays out its
    // scripts.
    strVersionStore = CutOut(data, {"AF_initDataCallback({key: 'ds:7'", "data:function()", ",\""}, "\"");
}

void AppVersionWin::StartParseVersion() {
    strUrlAppstore = strUrlComment = store_pages::Microsoft(Config::main().GetAppIdOfStore(Source::MICROSOFT));
    ParseFinished();
}

void AppVersionWebHome::StartParseVersion() {
    strUrlAppstore = strUrlComment = ServiceUrl(Settings::main().versionServiceHome,
                                                "/AppVersion?package=" + PercentEncode(Common::GetAppPackage()));
    Request(strUrlAppstore);
}

void AppVersionWebHome::ParseData(const Bytes& data) {
    strVersionStore = Json::ParseAnswer(data, "the version service's reply")["version"].String();
}

void AppVersionAppstore::StartParseVersion() {
    const std::string appId = Config::main().appId();
    const std::string version = Common::GetAppVersion();
    // This looks at the running version, not the store's: "1.0" and "1.0.0" count, "1.0.1" does
    // not.
    isFirstCreat = version == "1.0.0" || version == "1.0";
    strUrlComment = store_pages::Apple(appId, true);
    Request(ServiceUrl(Settings::main().appleLookup, "/cn/lookup?id=" + PercentEncode(appId)));
}

void AppVersionAppstore::ParseData(const Bytes& data) {
    const Json app = Json::ParseAnswer(data, "the App Store's reply")["results"].At(0);
    // With no result, strVersionStore and strUrlAppstore are left alone, and strUrlComment stays
    // the Chinese page set at the start.
    if (!app) {
        LOG_DEBUG("Appversion ParseAppstore 00");
        return;
    }
    const std::string page = app["trackViewUrl"].String();
    if (IsWebUrl(page)) {
        strUrlAppstore = page;
        // Inside China the comment link keeps that page.
        if (!IPInfo::isInChina()) strUrlComment = page;
    }
    strUpdateNote = app["releaseNotes"].String();
    strVersionStore = app["version"].String();
}

}  // namespace pintu
