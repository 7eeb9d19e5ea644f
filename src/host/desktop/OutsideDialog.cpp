/*
 * Runs another program with its standard output on a pipe and turns what it prints into at most
 * one callback. Open starts the program and a reader thread; the thread waits for the pipe to end
 * and posts the answer to the main dispatcher, whose task calls Close before it hands the answer
 * on. A joinable reader_ is what marks a dialog as open, and process_ counts only while it is.
 */
#include "host/desktop/OutsideDialog.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/time/Dispatcher.h"

namespace pintu {
namespace {

/// Starts the program in a process group of its own, so that whatever it starts can be ended with it. Answers an errno.
int Spawn(std::vector<std::string>& arguments, int output, pid_t& process) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // With no group set, the child leads a group whose id is its own process id, which Close
    // relies on.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    const int error = posix_spawnp(&process, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

std::string ReadAndClose(int input) {
    std::string text;
    char buffer[1024];
    for (ssize_t count; (count = TEMP_FAILURE_RETRY(read(input, buffer, sizeof buffer))) > 0;)
        text.append(buffer, count);
    close(input);
    // Only one line break goes: "a.png\n" becomes "a.png".
    if (text.ends_with('\n')) text.pop_back();
    return text;
}

}  // namespace

OutsideDialog::~OutsideDialog() {
    Close();
}

void OutsideDialog::Open(std::vector<std::string> arguments, Callback<const std::string&> onAnswer) {
    if (reader_.joinable()) return;
    int ends[2] = {-1, -1};
    const int error = pipe2(ends, O_CLOEXEC) == 0 ? Spawn(arguments, ends[1], process_) : errno;
    // The parent must drop its write end, or the reader would never see the end of the output.
    close(ends[1]);
    if (error != 0) {
        close(ends[0]);
        LOG_ERROR("Cannot start {}: {}", arguments[0], std::strerror(error));
        return;
    }
    reader_ = std::thread([this, onAnswer, input = ends[0], owner = Owner(*this), &dispatcher = Dispatcher::main()] {
        // The capture reads the pipe on this thread, so only the finished text crosses over.
        dispatcher.Post(owner, [this, onAnswer, answer = ReadAndClose(input)] {
            // Closing first lets onAnswer open the next dialog.
            Close();
            if (!answer.empty()) onAnswer(answer);
        });
    });
}

void OutsideDialog::Close() {
    if (!reader_.joinable()) return;
    // The negative id ends the whole group. A surviving child could hold the pipe open, and the
    // join below would then wait for it.
    kill(-process_, SIGKILL);
    waitpid(process_, nullptr, 0);
    reader_.join();
}

}  // namespace pintu
