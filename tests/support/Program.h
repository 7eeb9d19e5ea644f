#pragma once

#include <string>
#include <vector>

namespace pintu {

/// How one of the built programs ended.
struct ProgramResult {
    /// The exit status, or 128 plus the signal that ended it.
    int status = 0;
    std::string out;
    std::string err;
};

/// Runs a program of the build's bin folder to its end as a real process, with no display and `input` as standard
/// input.
ProgramResult RunProgram(const std::string& name, const std::vector<std::string>& arguments,
                         const std::string& input = {});

}  // namespace pintu
