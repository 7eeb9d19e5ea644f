/*
 * Serves the picture side of the services: drawn JPEG landscapes, the app lists that point to
 * them, and a picture search with its categories. The JSON replies carry full addresses built from
 * the server's url, so that has to be set before the routes are added. The lists are made once, at
 * that time, while search results and landscapes are made by handlers on request.
 */
#include <nlohmann/json.hpp>

#include "engine/render/Bitmap.h"
#include "services/Remembered.h"
#include "services/Routes.h"

namespace pintu {
namespace {

using nlohmann::json;

/// A small landscape whose colours and shapes follow from the name.
ServiceReply Landscape(const std::string& name, int width, int height) {
    unsigned seed = 0;
    // Unsigned arithmetic wraps on long names, which does no harm to a seed. For the name "a" it
    // is 97 * 47 = 4559, which gives the hue 4559 % 360 = 239 and the circle's cx 70 + 4559 % 260
    // = 209.
    for (const char c : name) seed = seed * 131 + static_cast<unsigned char>(c) * 47;
    // "slice" fills the whole picture and crops what stands over. At 1280x160 the 400x300 drawing
    // is scaled by 3.2 to 1280x960, and only its middle 160 rows are seen.
    const std::string svg = fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 400 300" preserveAspectRatio="xMidYMid slice">
<rect width="400" height="300" fill="hsl({2},75%,80%)"/><circle cx="{3}" cy="80" r="40" fill="#ffe066"/>
<path d="M-20 260 {4} 90 420 260z" fill="hsl({2},35%,55%)"/><ellipse cx="{3}" cy="320" rx="340" ry="110" fill="#6cc551"/>
<path d="M{4} 270v-50l30-30 30 30v50z" fill="#f0654f" stroke="#fff" stroke-width="5"/></svg>)svg",
        width, height, seed % 360, 70 + seed % 260, 80 + seed % 197);
    return {EncodeJpeg(RasterizeSvg(svg, name).value()), "image/jpeg"};
}

// The path alone decides the drawing; a query makes no difference.
LoopbackServices::Handler Landscapes(int width, int height) {
    return Remembered([=](const ServiceRequest& request) { return Landscape(request.path, width, height); });
}

// The kind becomes part of the picture's path, so it must be one that has a route in
// AddPictureRoutes, such as "wide".
json AppList(const std::string& url, int count, const char* pictureKind) {
    json apps = json::array();
    for (int i = 0; i < count; ++i) {
        // The ids start at 1000 in every list, so the lists share their first apps: four apps are
        // 1000 to 1003.
        const std::string id = std::to_string(1000 + i);
        const std::string package = "com.talvex.sample" + id;
        apps.push_back({{"title", "Sample " + id},
                        {"detail", "Another game by the same maker"},
                        {"pic", fmt::format("{}/pictures/{}/{}.jpg", url, pictureKind, id)},
                        {"icon", fmt::format("{}/pictures/icon/{}.jpg", url, id)},
                        {"PACKAGE", {{"android", package}, {"ios", package}}},
                        {"APPID", {{"appstore", id}, {"huawei", id}, {"xiaomi", id}, {"taptap", id}, {"gp", id}}},
                        {"URL", {{"android", url + "/app/" + id}, {"ios", url + "/app/" + id}}}});
    }
    return {{"app", apps}};
}

}  // namespace

void AddPictureRoutes(LoopbackServices& services) {
    const std::string url = services.url();
    services.Route("/pictures/icon/*", Landscapes(256, 256));
    services.Route("/pictures/wide/*", Landscapes(1024, 440));
    services.Route("/pictures/strip/*", Landscapes(1280, 160));
    services.Route("/pictures/wall/*", Landscapes(1024, 768));

    services.Answer("/talvex/app_center/applist_home_*", AppList(url, 4, "icon").dump());
    services.Answer("/talvex/app_center/app_game_page.json", AppList(url, 2, "icon").dump());
    services.Answer("/talvex/app_center/applist_moreapp_*", AppList(url, 9, "wide").dump());
    services.Answer("/adbanner/ad_list.json", AppList(url, 3, "strip").dump());

    json categories = json::array();
    for (const char* title : {"动物", "风景", "卡通", "汽车", "花草", "美食", "星空"}) {
        // The size is read before the new entry is added, so the cids run from "1" to "7".
        categories.push_back({{"cat", title}, {"cid", std::to_string(categories.size() + 1)}});
    }
    services.Answer("/pintu/common/netimage/image_channel_360*", json{{"items", categories}}.dump());
    // Takes the url by value, because the handler runs long after this function has returned.
    services.Route("/index.php", [url](const ServiceRequest& request) {
        json pictures = json::array();
        for (int i = 0; i < 96; ++i) {
            // A cid of 3 gives the ids 3-0 to 3-95, so categories do not share pictures. A missing
            // cid is read as 0.
            const std::string id = fmt::format("{}-{}", std::atoi(request.Query("cid").c_str()), i);
            pictures.push_back({{"id", id},
                                {"url", url + "/pictures/original/" + id + ".jpg"},
                                {"img_1024_768", url + "/pictures/wall/" + id + ".jpg"}});
        }
        // The total is a string and must agree with the 96 entries made above. Only the cid is
        // read, so a request for a further page gets the same pictures.
        return ServiceReply(json{{"total", "96"}, {"data", pictures}}.dump());
    });
}

}  // namespace pintu
