/*
 * Starts child programs, with either /dev/null or pipes on their standard streams, and collects
 * their exit status. Run shows the full sequence: CreateCmdProcess builds the pipes and the
 * Process, CloseInput ends the input, ReadToEnd drains both streams and WaitForExit takes the
 * status. ExecuteProgram goes through the shell instead and stops waiting after a limit. Where the
 * caller does not wait to the end, a detached thread does, so that no zombie is left.
 */
#include "app/util/RunCmd.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <future>
#include <thread>

#include "app/Platform2.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace pintu {
namespace {

constexpr std::chrono::seconds kLongestWait(100);
/// Hands the shell's own arguments on as the program and its arguments, without reading them as commands.
constexpr char kShellPassOn[] = "exec \"$0\" \"$@\"";

/// What the child's standard input, output and error become; a negative descriptor stands for nothing.
using ChildStreams = std::array<int, 3>;

std::optional<pid_t> Spawn(const std::string& program, std::vector<std::string> args, const std::string& workDir,
                           const ChildStreams& streams) {
    // The program goes first, as argv[0], and before any pointer is taken: a later insertion could
    // move the strings and leave argv dangling.
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int failure = 0;
    // These calls return an error code instead of setting errno. The first failure is kept, skips
    // the steps after it and is the one logged.
    for (int stream = 0; stream < 3 && !failure; ++stream) {
        failure = streams[stream] >= 0 ? posix_spawn_file_actions_adddup2(&actions, streams[stream], stream)
                                       : posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_RDWR, 0);
    }
    if (!failure && !workDir.empty()) failure = posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
    pid_t process = 0;
    if (!failure) failure = posix_spawnp(&process, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (!failure) return process;
    LOG_ERROR("{} cannot be started{}: {}", program, workDir.empty() ? "" : " in " + workDir, std::strerror(failure));
    return std::nullopt;
}

std::optional<int> WaitFor(pid_t process) {
    int status = 0;
    // A wait interrupted by a signal handler is resumed; any other error gives none, as a death by
    // signal does.
    while (waitpid(process, &status, 0) < 0) {
        if (errno != EINTR) return std::nullopt;
    }
    return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

void Close(int& descriptor) {
    // Leaves -1 behind, so a second call cannot close an unrelated descriptor that has since been
    // given the same number.
    if (descriptor >= 0) close(std::exchange(descriptor, -1));
}

/// Both ends close when the program is started, so that the program alone holds its end.
struct Pipe {
    Pipe() {
        int ends[2];
        // On failure both ends stay -1, so isOpen needs to test only one. Close-on-exec does not
        // carry over to the copies that dup2 makes, so the child keeps its streams but not these
        // originals.
        if (pipe2(ends, O_CLOEXEC) == 0) std::tie(readEnd, writeEnd) = std::pair(ends[0], ends[1]);
    }
    ~Pipe() {
        Close(readEnd);
        Close(writeEnd);
    }
    bool isOpen() const { return readEnd >= 0; }
    int readEnd = -1, writeEnd = -1;
};

}  // namespace

RunCmd::Process::Process(Process&& other) noexcept
    : id_(std::exchange(other.id_, -1)),
      input_(std::exchange(other.input_, -1)),
      output_(std::exchange(other.output_, -1)),
      error_(std::exchange(other.error_, -1)),
      isCollected_(other.isCollected_) {}

RunCmd::Process::~Process() {
    Close(input_);
    Close(output_);
    Close(error_);
    // A detached thread takes the status, so the destructor does not block. A moved-from object
    // has id -1 and starts no thread.
    if (id_ > 0 && !isCollected_) std::thread(WaitFor, id_).detach();
}

bool RunCmd::Process::WriteInput(std::string_view text) {
    // A program that has closed its input must give this a failure, not end the whole app with a broken pipe.
    sigset_t brokenPipe, before;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, &before);
    bool isWritten = input_ >= 0;
    while (isWritten && !text.empty()) {
        const ssize_t written = write(input_, text.data(), text.size());
        // A pipe may take only a part: if 6 of 10 bytes are written, the next round sends the
        // other 4.
        if (written > 0) text.remove_prefix(written);
        isWritten = written > 0 || errno == EINTR;
    }
    // The blocked signal is still pending and must be taken, without waiting, before the old mask
    // returns; otherwise it would be delivered at that moment.
    if (!isWritten && errno == EPIPE) {
        const timespec now{};
        sigtimedwait(&brokenPipe, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return isWritten;
}

void RunCmd::Process::CloseInput() {
    Close(input_);
}

std::pair<std::string, std::string> RunCmd::Process::ReadToEnd() {
    std::pair<std::string, std::string> texts;
    std::array<pollfd, 2> streams{pollfd{output_, POLLIN, 0}, pollfd{error_, POLLIN, 0}};
    std::array<std::string*, 2> into{&texts.first, &texts.second};
    while (streams[0].fd >= 0 || streams[1].fd >= 0) {
        if (poll(streams.data(), streams.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (size_t i = 0; i < streams.size(); ++i) {
            // A hang-up sets revents too, and read then returns 0. That stream's fd becomes -1,
            // which poll ignores, while the other is read on to its own end.
            if (streams[i].fd < 0 || !streams[i].revents) continue;
            char chunk[4096];
            const ssize_t count = read(streams[i].fd, chunk, sizeof chunk);
            if (count > 0) {
                into[i]->append(chunk, count);
            } else if (count == 0 || errno != EINTR) {
                streams[i].fd = -1;
            }
        }
    }
    Close(output_);
    Close(error_);
    return texts;
}

std::optional<int> RunCmd::Process::WaitForExit() {
    // Keeps the destructor from waiting again for an id that the system may by then have given to
    // another process.
    isCollected_ = true;
    return WaitFor(id_);
}

bool RunCmd::ExecuteProgram(const std::string& file, const std::vector<std::string>& args, const std::string& workDir) {
    // The file becomes $0 and the arguments $1 onwards. Spawn starts only the shell, so a missing
    // program shows as a nonzero exit status, not as a failed Spawn.
    std::vector<std::string> shellArgs{"-c", kShellPassOn, file};
    shellArgs.insert(shellArgs.end(), args.begin(), args.end());
    const auto process = Spawn("/bin/sh", std::move(shellArgs), workDir, {-1, -1, -1});
    if (!process) return false;
    // The waiter stays behind for a program that outlasts the wait, and collects it in the end.
    std::packaged_task<std::optional<int>(pid_t)> waiter(WaitFor);
    auto exitCode = waiter.get_future();
    std::thread(std::move(waiter), *process).detach();
    return exitCode.wait_for(kLongestWait) == std::future_status::timeout || exitCode.get() == 0;
}

std::optional<RunCmd::Process> RunCmd::CreateCmdProcess(const std::string& cmd, const std::vector<std::string>& args,
                                                        const std::string& workdir) {
    Pipe input, output, error;
    if (!input.isOpen() || !output.isOpen() || !error.isOpen()) {
        LOG_ERROR("{} cannot be started: {}", cmd, std::strerror(errno));
        return std::nullopt;
    }
    const auto id = Spawn(cmd, args, workdir, {input.readEnd, output.writeEnd, error.writeEnd});
    if (!id) return std::nullopt;
    // Only the parent's ends move to the Process. The Pipe destructors close the child's ends
    // here; if one stayed open, ReadToEnd would never see the end of that stream.
    return std::optional<Process>(std::in_place, *id, std::exchange(input.writeEnd, -1),
                                  std::exchange(output.readEnd, -1), std::exchange(error.readEnd, -1));
}

std::optional<RunCmd::Output> RunCmd::Run(const std::string& cmd, const std::vector<std::string>& args,
                                          const std::string& workDir) {
    auto process = CreateCmdProcess(cmd, args, workDir);
    if (!process) return std::nullopt;
    process->CloseInput();
    // Reading comes before waiting, because a program blocked on a full pipe would never exit.
    auto [output, error] = process->ReadToEnd();
    return Output{process->WaitForExit(), std::move(output), std::move(error)};
}

std::string RunCmd::FormatPath(const std::string& path) {
    return Platform2::main().isEditor && Platform2::main().isMac ? path : ReplaceAll(path, "/", "\\");
}

}  // namespace pintu
