#pragma once

#include <sys/resource.h>

#include <csignal>

namespace pintu {

/// While this lives, no file of the process, or of a program that it starts, grows beyond `room` bytes. Unlike a
/// permission, that binds root too. A program's standard error is such a file, so leave room for what it says.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 16) {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit full{room, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before_{};
    sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace pintu
