#pragma once

#include "app/Source.h"
#include "platform/version/AppVersionBase.h"

namespace pintu {

/// The checkers that ask the maker's version service, which answers with the bare version.
class AppVersionMaker : public AppVersionBase {
public:
    explicit AppVersionMaker(std::string store) : store_(std::move(store)) {}

    /// The service's address for this app in one store.
    static std::string ServiceAddress(std::string_view store, std::string_view appId);

    void StartParseVersion() override;
    void ParseData(const Bytes& data) override { strVersionStore = data; }

private:
    std::string store_;
};

struct AppVersionOppo : AppVersionMaker {
    AppVersionOppo() : AppVersionMaker(Source::oppo) {}
};

struct AppVersionVivo : AppVersionMaker {
    AppVersionVivo() : AppVersionMaker(Source::vivo) {}
};

struct AppVersionXiaomi : AppVersionMaker {
    AppVersionXiaomi() : AppVersionMaker(Source::XIAOMI) {}
};

/// Has pages and an app id of its own, whatever the build's channel.
struct AppVersionTaptap : AppVersionMaker {
    AppVersionTaptap() : AppVersionMaker(Source::TAPTAP) {}

    void StartParseVersion() override;
    /// Reads the note and the version from the store's own web page.
    void ParseDataFromWeb(std::string_view page);
};

}  // namespace pintu
