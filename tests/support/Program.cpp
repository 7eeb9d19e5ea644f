/*
 * Starts a built program as a child process whose output and errors go to files in a temporary
 * folder, so the child never blocks on a full pipe and its text can be read while it runs. Both
 * constructors go through Spawn, which sets child_. Wait closes the input, reaps the child once
 * and clears child_; the destructor kills a child not yet waited for.
 */
#include "support/Program.h"

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

namespace pintu {

Program::Program(const std::string& name, const std::vector<std::string>& arguments, const std::string& input,
                 const std::vector<std::string>& launch) {
    const int in = ::open(streams_.Write("in", input).c_str(), O_RDONLY | O_CLOEXEC);
    Spawn(name, arguments, in, launch);
    ::close(in);
}

Program::Program(const std::string& name, const std::vector<std::string>& arguments, OpenInput) {
    // A socket rather than a pipe, so that writing to a program that has ended fails rather than raise a signal.
    int ends[2];
    // Close-on-exec matters here: a child that inherited the parent's end would hold its own input
    // open and never see its end.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error("cannot make the input of " + name);
    input_ = ends[0];
    // The destructor does not run for a constructor that throws, so both ends are closed here.
    try {
        Spawn(name, arguments, ends[1]);
    } catch (...) {
        ::close(ends[0]);
        ::close(ends[1]);
        throw;
    }
    ::close(ends[1]);
}

void Program::Spawn(const std::string& name, const std::vector<std::string>& arguments, int input,
                    const std::vector<std::string>& launch) {
    // Both files must exist before the spawn, which opens them without O_CREAT.
    const files::Path out = streams_.Write("out", ""), err = streams_.Write("err", "");
    std::vector<std::string> words{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"};
    words.insert(words.end(), launch.begin(), launch.end());
    words.push_back(BuildFolder() / "bin" / name);
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of `words`, which must not change until the spawn is
    // done.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_adddup2(&streams, input, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, out.c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, err.c_str(), O_WRONLY, 0);
    const int error = posix_spawnp(&child_, argv[0], &streams, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    // This reports a failure to start env itself; when env cannot find the program, the child ends
    // with status 127 instead.
    if (error != 0) throw std::runtime_error("cannot run " + name);
}

void Program::Send(std::string_view text) {
    while (input_ >= 0 && !text.empty()) {
        const ssize_t sent = ::send(input_, text.data(), text.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno != EINTR) throw std::runtime_error("the program takes no more input");
        if (sent > 0) text.remove_prefix(static_cast<size_t>(sent));
    }
}

std::string Program::AwaitLines(int count) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    for (;;) {
        // Asked before the reading, so that all that it wrote before it ended is read.
        const bool hadEnded = hasEnded();
        std::string out = files::Read(streams_.path() / "out").value_or("");
        // Only finished lines count, but the answer also holds whatever follows the last newline.
        if (std::ranges::count(out, '\n') >= count) return out;
        if (hadEnded || std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("the program ended, or stalled, before it answered: " +
                                     files::Read(streams_.path() / "err").value_or(""));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool Stranger::isPossible() {
    return geteuid() == 0;
}

Stranger::Stranger() {
    // Counts up from 54321 to the first id without an account.
    for (uid = 54321; getpwuid(uid); ++uid) continue;
    const std::string id = std::to_string(uid);
    launch = {"setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups"};
}

Program::~Program() {
    if (child_) Kill();
}

// WNOWAIT leaves an ended child for Wait to reap. si_pid stays 0 while the child runs, and a
// failed call counts as ended.
bool Program::hasEnded() const {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(child_), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
}

ProgramResult Program::Wait() {
    if (input_ >= 0) ::close(std::exchange(input_, -1));
    int status = 0;
    // Clearing child_ makes a second Wait answer -1 rather than wait for a process that is gone.
    if (!child_ || waitpid(std::exchange(child_, 0), &status, 0) < 0) return {.status = -1};
    // A child ended by SIGKILL, signal 9, gives 128 + 9 = 137.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), *files::Read(streams_.path() / "out"),
            *files::Read(streams_.path() / "err")};
}

ProgramResult Program::Kill() {
    if (child_) kill(child_, SIGKILL);
    return Wait();
}

}  // namespace pintu
