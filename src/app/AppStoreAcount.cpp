/*
 * Reads the credentials file once, on construction, and answers lookups from memory.
 */
#include "app/AppStoreAcount.h"

#include "app/FileUtil.h"

namespace pintu {

AppStoreAcount::AppStoreAcount() {
    const std::string file = "ConfigDataCommon/appstore/AppStoreAcount.json";
    // Without the file the root stays a default Json, in which no account is found.
    if (FileUtil::FileIsExist(file)) rootJson_ = FileUtil::ReadJsonAuto(file);
}

std::string AppStoreAcount::GetAcountInfo(std::string_view store, std::string_view acount,
                                          std::string_view type) const {
    for (const Json& account : rootJson_[store].items()) {
        // The first account with this name decides, even if it lacks the field.
        if (account["name"].AsString() == acount) return account[type].String();
    }
    return {};
}

}  // namespace pintu
