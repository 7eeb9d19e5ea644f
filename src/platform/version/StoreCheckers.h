#pragma once

#include "platform/version/AppVersionBase.h"

namespace pintu {

/// Reads the version out of the app's page in Google Play.
struct AppVersionGP : AppVersionBase {
    void StartParseVersion() override;
    void ParseData(const Bytes& data) override;
};

/// Asks nobody: a build for the Windows store counts as reviewed.
struct AppVersionWin : AppVersionGP {
    void StartParseVersion() override;
};

/// Asks the maker's second version service, for channels without a store of their own.
struct AppVersionWebHome : AppVersionBase {
    void StartParseVersion() override;
    void ParseData(const Bytes& data) override;
};

/// Asks the App Store's lookup service.
struct AppVersionAppstore : AppVersionBase {
    void StartParseVersion() override;
    void ParseData(const Bytes& data) override;
};

}  // namespace pintu
