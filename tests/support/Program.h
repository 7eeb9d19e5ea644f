#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace pintu {

/// How one of the built programs ended.
struct ProgramResult {
    /// The exit status, or 128 plus the signal that ended it.
    int status = 0;
    std::string out;
    std::string err;
};

/// A program of the build's bin folder, running as a real process with no display and `input` as standard input.
class Program {
public:
    Program(const std::string& name, const std::vector<std::string>& arguments, const std::string& input = {});
    ~Program();

    bool hasEnded() const;
    ProgramResult Wait();
    /// Ends it on the spot, as the system does when memory runs short.
    ProgramResult Kill();

private:
    TempFolder streams_;
    pid_t child_ = 0;
};

/// Runs such a program to its end.
inline ProgramResult RunProgram(const std::string& name, const std::vector<std::string>& arguments,
                                const std::string& input = {}) {
    return Program(name, arguments, input).Wait();
}

}  // namespace pintu
