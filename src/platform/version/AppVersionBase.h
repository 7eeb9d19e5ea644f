#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Strings.h"

namespace pintu {

/// One store's version check: it learns the store's version, and from that whether an update is due and whether this
/// version has passed the store's review. This base itself serves builds without a store and asks nobody.
class AppVersionBase : public Tracked {
public:
    /// In real seconds, for each request. A first start waits for the check, so it is short.
    static constexpr double kTimeLimit = 5;

    void Init();
    virtual void StartParseVersion();
    /// Reads a successful reply. One that makes no sense leaves the store version blank.
    virtual void ParseData(const Bytes& /*data*/) {}

    bool appNeedUpdate = false;
    bool isNetWorkOk = false;
    /// This version is still under review.
    bool appCheckForAppstore = false;
    /// The store may not list the app yet, so a missing answer counts as "under review".
    bool isFirstCreat = false;
    std::string strUrlComment;
    std::string strUrlAppstore;
    std::string strUpdateNote;
    std::string strVersionStore;
    Callback<AppVersionBase&> callbackFinished;

protected:
    /// Fetches the address, hands a successful reply to `read` (by default ParseData), and finishes.
    void Request(const std::string& url, std::function<void(const Bytes&)> read = {});
    void ParseFinished();

    /// The text that follows the markers, each looked for after the one before, up to `end`. Empty when any is missing.
    static std::string CutOut(std::string_view page, std::initializer_list<std::string_view> markers,
                              std::string_view end);

private:
    void Report();
};

}  // namespace pintu
