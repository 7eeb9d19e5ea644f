/*
 * Writes the file, then takes a write lease on it, so that another open has to wait until LetGo
 * gives the lease back or the system breaks it.
 */
#include "support/HeldFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace pintu {

HeldFile::HeldFile(files::Path path, std::string_view content) : path_(std::move(path)) {
    if (!files::WriteAtomically(path_, content)) throw std::runtime_error("cannot write " + path_.string());
    previous_ = std::signal(SIGIO, SIG_IGN);
    descriptor_ = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor_ < 0 || fcntl(descriptor_, F_SETLEASE, F_WRLCK) != 0) {
        // The error is read first, because the calls in LetGo may change errno. LetGo is called by
        // hand since a constructor that throws gets no destructor.
        const std::string error = std::strerror(errno);
        LetGo();
        throw std::runtime_error("cannot hold " + path_.string() + ": " + error);
    }
}

HeldFile::~HeldFile() {
    LetGo();
}

bool HeldFile::isAskedFor() const {
    // A reader's open asks for the lease to be brought down to one that lets others read.
    return descriptor_ >= 0 && fcntl(descriptor_, F_GETLEASE) == F_RDLCK;
}

void HeldFile::LetGo() {
    if (descriptor_ >= 0) {
        fcntl(descriptor_, F_SETLEASE, F_UNLCK);
        close(descriptor_);
        descriptor_ = -1;
    }
    std::signal(SIGIO, previous_);
}

}  // namespace pintu
