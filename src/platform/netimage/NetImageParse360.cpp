#include "platform/netimage/NetImageParse360.h"

#include <optional>

#include "app/Common.h"
#include "app/Config.h"
#include "app/Settings.h"
#include "app/media/HttpRequest.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"

namespace pintu {
namespace {

using EntryReader = std::optional<ImageItemInfo> (*)(const Json&);

std::optional<ImageItemInfo> ReadCategory(const Json& entry) {
    if (!entry["cat"].AsString() || !entry["cid"].AsString()) return {};
    ImageItemInfo info;
    info.title = entry["cat"].String();
    info.cid = entry["cid"].String();
    return info;
}

std::optional<ImageItemInfo> ReadPicture(const Json& entry) {
    if (!entry["id"].AsString() || !entry["url"].AsString()) return {};
    ImageItemInfo info;
    info.title = entry["utag"].String();
    info.id = entry["id"].String();
    info.pic = entry["img_1024_768"].String(entry["url"].String());
    return info;
}

/// None when there is no list. A malformed entry is left out.
std::optional<NetImageParseBase::List> ReadList(const Bytes& data, const std::string& source, const char* key,
                                                EntryReader read) {
    const Json root = Json::Parse(data, source);
    if (!root[key].isArray()) {
        if (root) LOG_ERROR("{} has no array \"{}\"", source, key);
        return {};
    }
    NetImageParseBase::List list;
    for (const Json& entry : root[key].items()) {
        if (auto info = read(entry)) list.push_back(std::move(*info));
    }
    if (list.size() < root[key].size())
        LOG_ERROR("{}: {} malformed entries were left out", source, root[key].size() - list.size());
    return list;
}

void Request(Owner owner, const std::string& host, const std::string& path, const char* key, EntryReader read,
             NetImageParseBase::OnParsed onParsed) {
    HttpRequest http(owner, [=](const HttpRequest& request, bool isSuccess, const Bytes& data) {
        LOG_DEBUG("Appversion OnHttpRequestFinished:isSuccess={}", isSuccess);
        const auto list = isSuccess ? ReadList(data, UrlForLog(request.strUrl), key, read) : std::nullopt;
        onParsed(list.has_value(), list.value_or(NetImageParseBase::List()));
    });
    const std::string_view tail = host.ends_with('/') ? std::string_view(path).substr(1) : path;
    http.Get(Common::isBlankString(host) ? "" : host + std::string(tail));
}

}  // namespace

void NetImageParse360::StartParseSortList(OnParsed onParsed) {
    const Settings& settings = Settings::main();
    const std::string path = Config::main().APP_FOR_KIDS()
                                 ? "/pintu/common/netimage/image_channel_360_kids.json"
                                 : "/pintu/common/netimage/image_channel_360.json" +
                                       fmt::format("?sign={}&t={}", PercentEncode(settings.netImageSign),
                                                   PercentEncode(settings.netImageTime));
    Request(*this, settings.cloudStorage, path, "items", ReadCategory, std::move(onParsed));
}

void NetImageParse360::StartParseImageList(const ImageItemInfo& info, OnParsed onParsed) {
    const std::string path = "/index.php?%20c=WallPaper&a=getAppsByCategory&cid=" + PercentEncode(info.cid) +
                             "&start=0&count=96&from=360chrome";
    Request(*this, Settings::main().wallpaperService, path, "data", ReadPicture, std::move(onParsed));
}

}  // namespace pintu
