#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/Source.h"
#include "engine/core/RunLocal.h"
#include "engine/storage/Files.h"

namespace pintu {

/// Everything that belongs to one installation. Each field has a row in the key table of Settings.cpp and a line in
/// settings.example.json.
struct Settings {
    static constexpr const char* kProductName = "Pintu";

    static Settings& main() { return RunLocal<Settings>(); }

    /// Throws a std::invalid_argument that names the key when it is unknown or the value does not suit it.
    /// The key "services" points every service address at one server.
    void Set(std::string_view key, std::string_view value);
    /// Sets every key of a JSON object; keys that start with "//" are comments. Throws like Set, naming the file.
    void Load(const files::Path& file);
    /// The address of each web service that the game asks, by its key; blank for a service that is off. The stores'
    /// web sites are pages to open, not services, and are left out.
    std::vector<std::pair<std::string_view, std::string>> serviceAddresses() const;

    /// Blank: made from the edition and the build's shape.
    std::string package;
    std::string version = "1.0.0";
    /// The store account of a channel for which the configuration names none.
    std::string defaultStoreAccount = Source::TALVEX;

    // These stand in for what the edition's files or the system say.
    std::string channel;
    std::optional<bool> kids;
    std::optional<int> language;

    // Service addresses. Blank means that the service is off.
    std::string adConfigUrl;
    std::string cloudResUrl;
    std::string cloudResVersionUrl;
    std::string dictionaryUrl;
    std::string versionService;
    std::string versionServiceHome;
    std::string cloudStorage;
    std::string appleLookup;
    std::string publishingApi;
    std::string ipLookup;
    std::string speechToken;
    std::string speechAudio;
    std::string wallpaperService;

    // What the cloud storage asks for the general list of net-picture categories. Never logged.
    std::string netImageSign;
    std::string netImageTime;

    // What it asks for the list of the promotion banner. Never logged.
    std::string adBannerSign;
    std::string adBannerTime;

    // The stores' web sites. Blank means that there is no page to open.
    std::string storeApple;
    std::string storeAppGallery;
    std::string storeGooglePlay;
    std::string storeHuawei;
    std::string storeMicrosoft;
    std::string storeTaptap;
    std::string storeXiaomi;

    // How the publishing API (blank: as the store account table says) and the speech service know this app.
    // Never logged.
    std::string publishingClientId;
    std::string publishingClientSecret;
    std::string speechClientId;
    std::string speechClientSecret;
    std::string speechCuid;

    // The developer's folders, for the desktop tools. A blank project root lies within the data folder; the tools take
    // a blank product folder to be developer/product in the content folder.
    std::string projectRoot;
    std::string projectName = "Pintu";
    std::string productFolder;
};

}  // namespace pintu
