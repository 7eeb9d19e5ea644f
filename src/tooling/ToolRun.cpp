#include "tooling/ToolRun.h"

#include <cstdlib>

namespace pintu {

void PrepareToolRun(RunOptions& options, Platform2 flags) {
    options.flags = flags;
    // The tools show phone and pad screens alike, so their package must not be a pad's.
    options.settings.package = ReplaceAll(options.package(), ".pad", "") + ".tools";
    if (options.settings.productFolder.empty()) {
        options.settings.productFolder = options.folders().content.parent_path() / "developer/product";
    }
}

bool HasDisplay() {
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY"}, [](const char* variable) {
        const char* value = std::getenv(variable);
        return value && *value;
    });
}

}  // namespace pintu
