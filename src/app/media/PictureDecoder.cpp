#include "app/media/PictureDecoder.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/core/Log.h"

namespace pintu {

std::optional<Bitmap> PictureDecoder::Read(Job& job, PictureRefusal& refusal) {
    if (job.file.empty()) {
        std::optional<Bitmap> bitmap = DecodePicture(job.data, job.source, job.largestSide, &refusal);
        job.data = {};
        if (bitmap && job.prepare) job.prepare(*bitmap);
        return bitmap;
    }
    // Read as it is decoded, so that a photo of any size on disk costs only what decoding it holds.
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(job.file.c_str(), "rb"), std::fclose);
    const int first = file ? std::fgetc(file.get()) : EOF;
    if (first == EOF) {
        std::error_code error;
        const bool isThere = std::filesystem::exists(job.file, error);
        const bool isEmpty = file && !std::ferror(file.get());
        LOG_ERROR("cannot read the picture {}: {}", job.source,
                  !isThere  ? "there is no such file"
                  : isEmpty ? "the file is empty"
                            : "it cannot be read");
        return std::nullopt;
    }
    std::ungetc(first, file.get());
    std::optional<Bitmap> bitmap = DecodePictureFile(file.get(), job.source, job.largestSide, job.stop, &refusal);
    if (bitmap && job.prepare) job.prepare(*bitmap);
    return bitmap;
}

void PictureDecoder::Decode(Job job) {
    waiting_.push_back(std::move(job));
    if (!worker_.joinable()) StartNext();
}

void PictureDecoder::StartNext() {
    std::erase_if(waiting_, [](const Job& job) { return !job.onDecoded || job.stop.stop_requested(); });
    if (waiting_.empty()) return;
    worker_ = std::jthread([this, job = std::move(waiting_.front()), busy = dispatcher_.MarkBusy()]() mutable {
        PictureRefusal refusal = PictureRefusal::Unreadable;
        std::optional<Bitmap> bitmap = Read(job, refusal);
        dispatcher_.Post(*this, [this, bitmap = std::move(bitmap), refusal, onDecoded = std::move(job.onDecoded),
                                 onRefused = std::move(job.onRefused)]() mutable {
            worker_.join();
            StartNext();
            if (!bitmap && onRefused) return onRefused(refusal);
            // A receiver that went meanwhile makes no texture.
            if (onDecoded) onDecoded(bitmap ? Texture::Create(std::move(*bitmap)) : nullptr);
        });
    });
    waiting_.pop_front();
}

}  // namespace pintu
