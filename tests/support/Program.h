#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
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
    /// In place of the input: standard input stays open, for Send, until Wait.
    struct OpenInput {};

    /// `launch` comes between env(1) and the program: NAME=VALUE and -u NAME, then perhaps a command that runs the
    /// program in another way, as another account for one.
    Program(const std::string& name, const std::vector<std::string>& arguments, const std::string& input = {},
            const std::vector<std::string>& launch = {});
    Program(const std::string& name, const std::vector<std::string>& arguments, OpenInput);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Send(std::string_view text);
    /// Waits until the program has written that many lines to standard output, and answers them. Throws a
    /// std::runtime_error when it ends before.
    std::string AwaitLines(int count) const;

    bool hasEnded() const;
    /// Closes standard input first.
    ProgramResult Wait();
    /// Ends it on the spot, as the system does when memory runs short.
    ProgramResult Kill();

private:
    void Spawn(const std::string& name, const std::vector<std::string>& arguments, int input,
               const std::vector<std::string>& launch = {});

    TempFolder streams_;
    pid_t child_ = 0;
    /// The writing end of standard input; -1 when it is a file, or closed.
    int input_ = -1;
};

/// An account that the system's account database does not know, so that it has no home folder, and may read only what
/// anyone may. `launch`, for Program, runs a program as that account.
struct Stranger {
    /// Only the system's administrator may run a program as another account.
    static bool isPossible();

    Stranger();
    uid_t uid = 0;
    std::vector<std::string> launch;
};

/// Runs such a program to its end.
inline ProgramResult RunProgram(const std::string& name, const std::vector<std::string>& arguments,
                                const std::string& input = {}, const std::vector<std::string>& launch = {}) {
    return Program(name, arguments, input, launch).Wait();
}

}  // namespace pintu
