#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pintu {

/// Runs other programs for the desktop tools, and waits for them. Arguments are a list and reach the program as they
/// are: no shell ever reads them.
class RunCmd {
public:
    struct Output {
        /// None when a signal ended it.
        std::optional<int> exitCode;
        std::string output;
        std::string error;
    };

    /// A program whose standard input, output and error are pipes held here. Text passes as UTF-8 bytes, unchanged.
    /// Dropping it closes the pipes; a program that still runs then is collected when it ends.
    class Process {
    public:
        Process(pid_t id, int input, int output, int error) : id_(id), input_(input), output_(output), error_(error) {}
        Process(Process&& other) noexcept;
        Process& operator=(Process&&) = delete;
        ~Process();

        pid_t id() const { return id_; }
        /// False when the program no longer reads its input.
        bool WriteInput(std::string_view text);
        /// The program then sees the end of its input.
        void CloseInput();
        /// Everything it prints until it closes both streams; both are read at once, so neither can fill up and
        /// stall it.
        std::pair<std::string, std::string> ReadToEnd();
        /// Waits for its end. None when a signal ended it.
        std::optional<int> WaitForExit();

    private:
        pid_t id_;
        int input_, output_, error_;
        bool isCollected_ = false;
    };

    /// Starts the program through the system shell, which passes the arguments on untouched, with nothing on its
    /// standard streams. True when it ends with status 0, or still runs after 100 seconds.
    static bool ExecuteProgram(const std::string& file, const std::vector<std::string>& args,
                               const std::string& workDir = {});
    /// Starts the program in workdir, or here when that is empty, with its standard streams on pipes. None, after an
    /// error, when it cannot be started.
    static std::optional<Process> CreateCmdProcess(const std::string& cmd, const std::vector<std::string>& args,
                                                   const std::string& workdir = {});
    /// Runs it to its end, with no input. None, after an error, when it cannot be started.
    static std::optional<Output> Run(const std::string& cmd, const std::vector<std::string>& args,
                                     const std::string& workDir = {});
    /// With backslashes, as a Windows command wants it; unchanged in the editor on a Mac.
    static std::string FormatPath(const std::string& path);
};

}  // namespace pintu
