// The last step of the content build: writes the index files of each Resources folder named on the command line.

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "tooling/index/MakeResConfig.h"

using namespace pintu;

namespace {

bool MakeIndexes(const files::Path& resources) {
    // The content build gathers the borders that are authored beside the art into this table.
    const files::Path borderTable = resources / "ConfigDataCommon/Image/ImageRes.json";
    const auto text = files::Read(borderTable);
    if (!text) {
        LOG_ERROR("Cannot read {}", borderTable.string());
        return false;
    }
    const Json borders = Json::Parse(*text, borderTable.string());
    const auto borderOfKey = [&](const std::string& key) { return borders[key]["board"].String(); };
    return borders && MakeResConfig(resources, std::nullopt, borderOfKey).MakeConfigPrefabAndImage();
}

}  // namespace

constexpr const char* kUsage =
    "usage: pintu-index RESOURCES_FOLDER...\n"
    "Writes the index files of view templates and images of each Resources folder, from the borders gathered in its\n"
    "ConfigDataCommon/Image/ImageRes.json: the last step of the content build.\n";

int main(int argc, char** argv) {
    const std::span<char*> folders(argv + 1, argv + argc);
    if (folders.size() == 1 && (folders[0] == std::string_view("--help") || folders[0] == std::string_view("-h"))) {
        fmt::print("{}", kUsage);
        return 0;
    }
    const auto option = std::ranges::find_if(folders, [](const char* word) { return word[0] == '-'; });
    if (folders.empty() || option != folders.end()) {
        fmt::print(stderr, "pintu-index: {}\n{}",
                   folders.empty() ? "no folder" : *option + std::string(" is no folder"), kUsage);
        return 2;
    }
    for (const char* folder : folders) {
        if (!MakeIndexes(folder)) return 1;
    }
    return 0;
}
