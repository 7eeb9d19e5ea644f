#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pintu {

/// Runs other programs for the desktop tools, and waits for them. Arguments are a list and never pass through a shell.
class RunCmd {
public:
    struct Output {
        /// None when a signal ended it.
        std::optional<int> exitCode;
        std::string output;
        std::string error;
    };

    /// True when the program ends with status 0, or still runs after 100 seconds.
    static bool ExecuteProgram(const std::string& file, const std::vector<std::string>& args,
                               const std::string& workDir = {});
    /// Runs it to its end, with no input. None, after an error, when it cannot be started.
    static std::optional<Output> Run(const std::string& cmd, const std::vector<std::string>& args,
                                     const std::string& workDir = {});
    /// With backslashes, as a Windows command wants it; unchanged in the editor on a Mac.
    static std::string FormatPath(const std::string& path);
};

}  // namespace pintu
