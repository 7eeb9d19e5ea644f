#pragma once

#include "engine/time/Task.h"
#include "platform/version/AppVersionBase.h"

namespace pintu {

/// Asks AppGallery's publishing API. It can also take the version from the maker's services or from a web view.
class AppVersionHuawei : public AppVersionBase {
public:
    static AppVersionHuawei& main();

    void StartParseVersion() override;
    /// Reads the note and the version of the maker's JSON.
    void ParseData(const Bytes& data) override;

    /// Asks the maker's version service instead.
    void StartParseVersionOld();
    /// Reads the version file in the maker's cloud storage instead.
    void StartParseVersionWeixinJsonFile();
    void DoParseJsonWeixinJsonFile(const Bytes& data);

    void DoParse(const std::string& html);
    void OnWebViewDidFinish(const std::string& html) { DoParse(html); }
    void OnWebViewDidFail(const std::string&) { ParseFinished(); }

    /// Only logs the publishing API's answer.
    static Task<> GetAppVersionAPI();

private:
    Task<> AskPublishingApi();
};

}  // namespace pintu
