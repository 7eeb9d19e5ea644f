#include "app/media/PictureDecoder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/core/Log.h"

namespace pintu {
namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

/// What a decode hands back to the main thread. A job that failed in any way answers none, unreadable.
struct Outcome {
    std::optional<Bitmap> bitmap;
    PictureRefusal refusal = PictureRefusal::Unreadable;
};

/// What a file that is not a plain file is, for the log.
const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a plain file";
}

/// Opens a plain file to read it, or logs why not. Opened without waiting, so that a pipe that no program writes, or a
/// device, answers at once, and is then refused for what it is.
File OpenPlainFile(const std::string& path, std::string_view source, const std::stop_token& stop) {
    constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NOCTTY;
    int descriptor = open(path.c_str(), kFlags | O_NONBLOCK);
    // A file that another program holds, as a file server does, is given up by it when asked, so this open waits as
    // a read from a share does. The job may be given up meanwhile.
    struct stat status {};
    if (descriptor < 0 && errno == EWOULDBLOCK && stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
        descriptor = open(path.c_str(), kFlags);
    }
    if (descriptor < 0) {
        const int error = errno;
        if (!stop.stop_requested()) {
            LOG_ERROR("cannot read the picture {}: {}", source,
                      error == ENOENT ? "there is no such file" : std::strerror(error));
        }
        return {nullptr, std::fclose};
    }
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        LOG_ERROR("cannot read the picture {}: it is {}", source, KindOf(status.st_mode));
        close(descriptor);
        return {nullptr, std::fclose};
    }
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    File file(fdopen(descriptor, "rb"), std::fclose);
    if (!file) close(descriptor);
    return file;
}

}  // namespace

std::optional<Bitmap> PictureDecoder::Read(Job& job, const std::stop_token& stop, PictureRefusal& refusal) {
    std::optional<Bitmap> bitmap;
    if (job.file.empty()) {
        bitmap = DecodePicture(job.data, job.source, job.largestSide, &refusal);
        job.data = {};
    } else {
        // Read as it is decoded, so that a photo of any size on disk costs only what decoding it holds.
        const File file = OpenPlainFile(job.file, job.source, stop);
        if (!file || stop.stop_requested()) return std::nullopt;
        const int first = std::fgetc(file.get());
        if (first == EOF) {
            LOG_ERROR("cannot read the picture {}: {}", job.source,
                      std::ferror(file.get()) ? "it cannot be read" : "the file is empty");
            return std::nullopt;
        }
        std::ungetc(first, file.get());
        bitmap = DecodePictureFile(file.get(), job.source, job.largestSide, stop, &refusal);
    }
    if (bitmap && job.prepare) job.prepare(*bitmap);
    return bitmap;
}

void PictureDecoder::Decode(Job job) {
    const Callback<TexturePtr> onDecoded = job.onDecoded;
    const Callback<PictureRefusal> onRefused = job.onRefused;
    const std::stop_token stop = job.stop;
    std::string name = "the decode of " + job.source;
    worker_.Run<Outcome>({
        .name = std::move(name),
        // The receiver owns the job, so that one that went gives it up.
        .owner = onDecoded.owner(),
        .work =
            [job = std::move(job)](const std::stop_token& stop) mutable {
                Outcome outcome;
                outcome.bitmap = Read(job, stop, outcome.refusal);
                return outcome;
            },
        .done =
            [onDecoded, onRefused](Outcome outcome) {
                if (!outcome.bitmap && onRefused) return onRefused(outcome.refusal);
                // A receiver that went meanwhile makes no texture.
                if (onDecoded) onDecoded(outcome.bitmap ? Texture::Create(std::move(*outcome.bitmap)) : nullptr);
            },
        .stop = stop,
    });
}

}  // namespace pintu
