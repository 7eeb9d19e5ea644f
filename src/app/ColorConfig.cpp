/*
 * Loads the colour table once, on construction, and parses a colour's text at each request.
 */
#include "app/ColorConfig.h"

#include "app/Common.h"
#include "engine/core/Log.h"

namespace pintu {

ColorConfig::ColorConfig() {
    table_.Load("ConfigData/Color/Color.json");
}

Color ColorConfig::GetColor(std::string_view key, const Color& def) const {
    // "255,0,0" becomes opaque red. `def` stands in for a missing text, not for an unreadable one.
    if (const auto text = table_.rootJson[key].AsString()) return Common::RGBString2ColorA(*text);
    LOG_DEBUG("ColorConfig ContainsKey no key ={}", key);
    return def;
}

}  // namespace pintu
