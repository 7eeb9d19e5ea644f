#include "support/Program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TempFolder.h"

namespace pintu {

ProgramResult RunProgram(const std::string& name, const std::vector<std::string>& arguments, const std::string& input) {
    const TempFolder folder;
    const files::Path in = folder.Write("in", input), out = folder.Write("out", ""), err = folder.Write("err", "");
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
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &streams, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    int status = 0;
    if (error != 0 || waitpid(child, &status, 0) != child) throw std::runtime_error("cannot run " + name);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), *files::Read(out), *files::Read(err)};
}

}  // namespace pintu
