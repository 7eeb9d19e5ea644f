#include "app/util/RunCmd.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <future>
#include <thread>

#include "app/Platform2.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace pintu {
namespace {

constexpr std::chrono::seconds kLongestWait(100);

/// A nameless file that takes what a program prints; unlike a pipe it cannot fill up and stall the program.
class Transcript {
public:
    int descriptor() const { return file_ ? fileno(file_.get()) : -1; }
    std::string text() const {
        std::string all(lseek(descriptor(), 0, SEEK_END), '\0');
        all.resize(std::max<ssize_t>(pread(descriptor(), all.data(), all.size(), 0), 0));
        return all;
    }

private:
    std::unique_ptr<FILE, int (*)(FILE*)> file_{std::tmpfile(), std::fclose};
};

std::optional<pid_t> Start(const std::string& program, std::vector<std::string> args, const std::string& workDir,
                           const Transcript& output, const Transcript& error) {
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (!workDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
    pid_t process = 0;
    int failure = posix_spawn_file_actions_adddup2(&actions, output.descriptor(), STDOUT_FILENO);
    if (!failure) failure = posix_spawn_file_actions_adddup2(&actions, error.descriptor(), STDERR_FILENO);
    if (!failure) failure = posix_spawnp(&process, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (!failure) return process;
    LOG_ERROR("{} cannot be started: {}", program, std::strerror(failure));
    return std::nullopt;
}

std::optional<int> WaitFor(pid_t process) {
    int status = 0;
    while (waitpid(process, &status, 0) < 0) {
        if (errno != EINTR) return std::nullopt;
    }
    return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

}  // namespace

bool RunCmd::ExecuteProgram(const std::string& file, const std::vector<std::string>& args, const std::string& workDir) {
    const Transcript unread;
    const auto process = Start(file, args, workDir, unread, unread);
    if (!process) return false;
    // The waiter stays behind for a program that outlasts the wait, and collects it in the end.
    std::packaged_task<std::optional<int>(pid_t)> waiter(WaitFor);
    auto exitCode = waiter.get_future();
    std::thread(std::move(waiter), *process).detach();
    return exitCode.wait_for(kLongestWait) == std::future_status::timeout || exitCode.get() == 0;
}

std::optional<RunCmd::Output> RunCmd::Run(const std::string& cmd, const std::vector<std::string>& args,
                                          const std::string& workDir) {
    const Transcript output, error;
    const auto process = Start(cmd, args, workDir, output, error);
    if (!process) return std::nullopt;
    return Output{WaitFor(*process), output.text(), error.text()};
}

std::string RunCmd::FormatPath(const std::string& path) {
    return Platform2::main().isEditor && Platform2::main().isMac ? path : ReplaceAll(path, "/", "\\");
}

}  // namespace pintu
