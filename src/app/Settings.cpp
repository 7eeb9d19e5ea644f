/*
 * Ties each setting's name to its field in one table, which serves both to write settings from
 * text and to list the service addresses. Load passes the members of a JSON file to Set, the same
 * way in that --set uses, so names and values are checked in one place. Set finds the field in the
 * table and lets the field's type choose how the text is read. The name "services" is no field: it
 * spreads one server over all entries that have a service path.
 */
#include "app/Settings.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>
#include <variant>

#include "engine/core/Json.h"

namespace pintu {
namespace {

// The field is a pointer to a member, so one constant table serves any Settings object. A null
// servicePath marks a setting that is no service address, while "" means the server's address with
// nothing added.
struct Key {
    std::string_view name;
    std::variant<std::string Settings::*, std::optional<bool> Settings::*, std::optional<int> Settings::*> field;
    /// For a service address: where the server given as "services" offers it.
    const char* servicePath = nullptr;
};

// An entry with a servicePath must be a text field: serviceAddresses fetches it with std::get,
// which throws for the other types. The names must differ, as Set takes the first match.
constexpr Key kKeys[] = {
    {"package", &Settings::package},
    {"version", &Settings::version},
    {"defaultStoreAccount", &Settings::defaultStoreAccount},

    {"channel", &Settings::channel},
    {"kids", &Settings::kids},
    {"language", &Settings::language},

    {"adConfigUrl", &Settings::adConfigUrl, "/ads/"},
    {"cloudResUrl", &Settings::cloudResUrl, "/pack/CloudRes.zip"},
    {"cloudResVersionUrl", &Settings::cloudResVersionUrl, "/pack/version.json"},
    {"dictionaryUrl", &Settings::dictionaryUrl, "/dictionary"},
    {"versionService", &Settings::versionService, ""},
    {"versionServiceHome", &Settings::versionServiceHome, ""},
    {"cloudStorage", &Settings::cloudStorage, ""},
    {"appleLookup", &Settings::appleLookup, ""},
    {"publishingApi", &Settings::publishingApi, ""},
    {"ipLookup", &Settings::ipLookup, ""},
    {"speechToken", &Settings::speechToken, ""},
    {"speechAudio", &Settings::speechAudio, ""},
    {"wallpaperService", &Settings::wallpaperService, ""},

    {"storeApple", &Settings::storeApple, ""},
    {"storeAppGallery", &Settings::storeAppGallery, ""},
    {"storeGooglePlay", &Settings::storeGooglePlay, ""},
    {"storeHuawei", &Settings::storeHuawei, ""},
    {"storeMicrosoft", &Settings::storeMicrosoft, ""},
    {"storeTaptap", &Settings::storeTaptap, ""},
    {"storeXiaomi", &Settings::storeXiaomi, ""},

    {"publishingClientId", &Settings::publishingClientId},
    {"publishingClientSecret", &Settings::publishingClientSecret},
    {"speechClientId", &Settings::speechClientId},
    {"speechClientSecret", &Settings::speechClientSecret},
    {"speechCuid", &Settings::speechCuid},
    {"netImageSign", &Settings::netImageSign},
    {"netImageTime", &Settings::netImageTime},

    {"projectRoot", &Settings::projectRoot},
    {"projectName", &Settings::projectName},
    {"productFolder", &Settings::productFolder},

    {"adBannerSign", &Settings::adBannerSign},
    {"adBannerTime", &Settings::adBannerTime},
};

/// The stores that the game knows a channel's rules for. Any other name would play by none of them, unnoticed.
constexpr std::string_view kChannels[] = {Source::XIAOMI,   Source::HUAWEI,   Source::TAPTAP,
                                          Source::GP,       Source::oppo,     Source::vivo,
                                          Source::game4399, Source::QIHU_360, Source::QUORL};

// Each answers what it expected when the text does not suit the field.

const char* Assign(std::string& field, std::string_view text) {
    field = text;
    return nullptr;
}

const char* Assign(std::optional<bool>& field, std::string_view text) {
    // Only these two spellings pass; "True", "1" and a blank are refused, and the field keeps its
    // value.
    if (text != "true" && text != "false") return "true or false";
    field = text == "true";
    return nullptr;
}

const char* Assign(std::optional<int>& field, std::string_view text) {
    field = ParseNumber<int>(text);
    return field ? nullptr : "a whole number";
}

// With the server "S/", dictionaryUrl becomes "S/dictionary" and versionService "S". Addresses set
// before are overwritten, so a single address that is to differ must be set afterwards.
void PointServicesAt(Settings& settings, std::string_view server) {
    if (server.ends_with('/')) server.remove_suffix(1);
    for (const Key& key : kKeys) {
        if (!key.servicePath) continue;
        // A blank server blanks every address, rather than leaving bare paths such as
        // "/dictionary".
        settings.Set(key.name, server.empty() ? "" : std::string(server).append(key.servicePath));
    }
}

}  // namespace

void Settings::Set(std::string_view key, std::string_view value) {
    // Has no entry in kKeys, so it must be caught before the search, which would refuse it.
    if (key == "services") return PointServicesAt(*this, value);

    const Key* found = std::ranges::find(kKeys, key, &Key::name);
    if (found == std::end(kKeys)) {
        throw std::invalid_argument(fmt::format("there is no setting '{}'; settings.example.json lists them", key));
    }
    // Comes before the assignment, so a refused name never reaches the field. A blank one passes.
    if (key == "channel" && !value.empty() && std::ranges::find(kChannels, value) == std::end(kChannels)) {
        throw std::invalid_argument(
            fmt::format("the setting 'channel' takes one of {}, or blank for the edition's, not '{}'",
                        fmt::join(kChannels, ", "), value));
    }
    // The visit yields the pointer in its own type, and that picks the Assign overload when this
    // is compiled; a new field type in Key therefore needs an overload too. Null means that the
    // value was taken.
    if (const char* expected = std::visit([&](auto field) { return Assign(this->*field, value); }, found->field)) {
        throw std::invalid_argument(fmt::format("the setting '{}' takes {}", key, expected));
    }
}

std::vector<std::pair<std::string_view, std::string>> Settings::serviceAddresses() const {
    std::vector<std::pair<std::string_view, std::string>> addresses;
    for (const Key& key : kKeys) {
        // The entries whose names begin with "store" have a service path, so "services" fills
        // them, but they are not listed here. A new service with such a name would be left out as
        // well.
        if (!key.servicePath || key.name.starts_with("store")) continue;
        // Blank addresses are listed too, so a caller has to pass over them. The name is a view
        // into the constant table and stays valid, while the address is a copy.
        addresses.emplace_back(key.name, this->*std::get<std::string Settings::*>(key.field));
    }
    return addresses;
}

void Settings::Load(const files::Path& file) {
    try {
        const auto text = files::Read(file);
        if (!text) throw std::invalid_argument("cannot be read");
        std::string fault;
        const Json root = Json::ParseQuietly(*text, fault);
        if (!root) throw std::invalid_argument(fault);
        if (!root.isObject()) throw std::invalid_argument("not a JSON object");
        for (const auto& [key, value] : root.members()) {
            const std::string written = value.Dump();
            // A key that begins with "//" can hold a remark. A null leaves the setting as it was,
            // whereas "" blanks a text setting.
            if (key.starts_with("//") || !value || written == "null") continue;
            if (value.isObject() || value.isArray()) {
                throw std::invalid_argument(fmt::format("the setting '{}' takes a single value", key));
            }
            // The JSON text goes along as the fallback, so that a true written without quotes can
            // reach Assign as "true".
            Set(key, value.String(written));
        }
    } catch (const std::invalid_argument& error) {
        // Puts the file's name before the fault, whether the file could not be read or Set refused
        // a value. Members handled before the faulty one stay applied.
        throw std::invalid_argument(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace pintu
