#include "support/Program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

namespace pintu {

Program::Program(const std::string& name, const std::vector<std::string>& arguments, const std::string& input) {
    const files::Path in = streams_.Write("in", input), out = streams_.Write("out", ""),
                      err = streams_.Write("err", "");
    std::vector<std::string> words{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", BuildFolder() / "bin" / name};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, out.c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, err.c_str(), O_WRONLY, 0);
    const int error = posix_spawnp(&child_, argv[0], &streams, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) throw std::runtime_error("cannot run " + name);
}

Program::~Program() {
    if (child_) Kill();
}

bool Program::hasEnded() const {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(child_), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
}

ProgramResult Program::Wait() {
    int status = 0;
    if (!child_ || waitpid(std::exchange(child_, 0), &status, 0) < 0) return {.status = -1};
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), *files::Read(streams_.path() / "out"),
            *files::Read(streams_.path() / "err")};
}

ProgramResult Program::Kill() {
    if (child_) kill(child_, SIGKILL);
    return Wait();
}

}  // namespace pintu
