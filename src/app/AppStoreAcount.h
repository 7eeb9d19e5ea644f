#pragma once

#include "engine/core/Json.h"
#include "engine/core/RunLocal.h"

namespace pintu {

/// The developer's store credentials, from a file that the developer supplies and that is never shipped.
class AppStoreAcount {
public:
    static constexpr const char* Type_ClientId = "ClientId";
    static constexpr const char* Type_ClientSecret = "ClientSecret";

    static AppStoreAcount& main() { return RunLocal<AppStoreAcount>(); }
    AppStoreAcount();

    /// Empty when the store, the account or the field is not listed.
    std::string GetAcountInfo(std::string_view store, std::string_view acount, std::string_view type) const;

private:
    Json rootJson_;
};

}  // namespace pintu
