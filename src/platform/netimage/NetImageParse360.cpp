#include "platform/netimage/NetImageParse360.h"

#include <optional>

#include "app/Common.h"
#include "app/Config.h"
#include "app/Settings.h"
#include "app/media/HttpRequest.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/time/Worker.h"
#include "platform/ListValues.h"

namespace pintu {
namespace {

using EntryReader = std::optional<ImageItemInfo> (*)(const Json&);

std::optional<ImageItemInfo> ReadCategory(const Json& entry) {
    auto title = ListValues::Title(entry["cat"]);
    auto cid = ListValues::Id(entry["cid"]);
    if (!title || !cid) return {};
    ImageItemInfo info;
    info.title = std::move(*title);
    info.cid = std::move(*cid);
    return info;
}

std::optional<ImageItemInfo> ReadPicture(const Json& entry) {
    auto id = ListValues::Id(entry["id"]);
    auto url = ListValues::Address(entry["url"]);
    if (!id || !url) return {};
    ImageItemInfo info;
    info.title = ListValues::Title(entry["utag"]).value_or("");
    info.id = std::move(*id);
    // The larger picture is optional: one whose address is unusable leaves the plain one.
    info.pic = ListValues::Address(entry["img_1024_768"]).value_or(std::move(*url));
    return info;
}

/// None when there is no list. A malformed entry is left out, and so is every entry past the first `most` good ones.
std::optional<NetImageParseBase::List> ReadList(const Bytes& data, const std::string& source, const char* key,
                                                EntryReader read, size_t most) {
    NetImageParseBase::List list;
    size_t malformed = 0;
    const auto count = Json::ParseList(data, source, key, [&](const Json& entry) {
        if (auto info = read(entry)) {
            list.push_back(std::move(*info));
        } else {
            ++malformed;
        }
        return list.size() < most;
    });
    if (!count) return std::nullopt;
    if (malformed > 0) LOG_ERROR("{}: {} malformed entries were left out", source, malformed);
    if (const size_t read = list.size() + malformed; *count > read)
        LOG_DEBUG("{}: {} entries past the first {} were not read", source, *count - read, most);
    return list;
}

void Request(Owner owner, const std::string& host, const std::string& path, const char* key, EntryReader read,
             size_t most, NetImageParseBase::OnParsed onParsed) {
    using Parsed = std::optional<NetImageParseBase::List>;
    HttpRequest http(owner, [=](const HttpRequest& request, bool isSuccess, Bytes& data) {
        LOG_DEBUG("Appversion OnHttpRequestFinished:isSuccess={}", isSuccess);
        if (!isSuccess) return onParsed(false, {});
        // A long answer is read beside the frame loop; the reading dies with the requester, as the transfer does.
        Worker::main().Run<Parsed>(
            owner,
            [=, data = std::move(data), source = UrlForLog(request.strUrl)] {
                return ReadList(data, source, key, read, most);
            },
            [onParsed](Parsed list) { onParsed(list.has_value(), list.value_or(NetImageParseBase::List())); });
    });
    const std::string_view tail = host.ends_with('/') ? std::string_view(path).substr(1) : path;
    http.Get(Common::isBlankString(host) ? "" : host + std::string(tail));
}

}  // namespace

void NetImageParse360::StartParseSortList(Owner requester, OnParsed onParsed) {
    const Settings& settings = Settings::main();
    const std::string path = Config::main().APP_FOR_KIDS()
                                 ? "/pintu/common/netimage/image_channel_360_kids.json"
                                 : "/pintu/common/netimage/image_channel_360.json" +
                                       fmt::format("?sign={}&t={}", PercentEncode(settings.netImageSign),
                                                   PercentEncode(settings.netImageTime));
    Request(std::move(requester), settings.cloudStorage, path, "items", ReadCategory, kMostCategories,
            std::move(onParsed));
}

void NetImageParse360::StartParseImageList(Owner requester, const ImageItemInfo& info, OnParsed onParsed) {
    const std::string path = "/index.php?%20c=WallPaper&a=getAppsByCategory&cid=" + PercentEncode(info.cid) +
                             "&start=0&count=" + std::to_string(kMostPictures) + "&from=360chrome";
    Request(std::move(requester), Settings::main().wallpaperService, path, "data", ReadPicture, kMostPictures,
            std::move(onParsed));
}

}  // namespace pintu
