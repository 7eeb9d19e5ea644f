// The last step of the content build: writes the index files of each Resources folder named on the command line.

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

int main(int argc, char** argv) {
    if (argc < 2) {
        LOG_ERROR("Usage: pintu-index RESOURCES_FOLDER...");
        return 2;
    }
    for (const char* folder : std::span(argv + 1, argv + argc)) {
        if (!MakeIndexes(folder)) return 1;
    }
    return 0;
}
