#include "app/media/PictureDecoder.h"

#include <filesystem>

#include "app/FileUtil.h"
#include "engine/core/Log.h"

namespace pintu {

std::optional<Bitmap> PictureDecoder::Read(Job& job) {
    if (!job.file.empty()) {
        std::optional<Bytes> file = FileUtil::ReadDataFromFile(job.file);
        if (!file) {
            std::error_code error;
            const bool isThere = std::filesystem::exists(job.file, error);
            const bool isEmpty = isThere && std::filesystem::is_regular_file(job.file, error) &&
                                 std::filesystem::file_size(job.file, error) == 0;
            LOG_ERROR("cannot read the picture {}: {}", job.source,
                      !isThere  ? "there is no such file"
                      : isEmpty ? "the file is empty"
                                : "it cannot be read");
            return std::nullopt;
        }
        job.data = std::move(*file);
    }
    std::optional<Bitmap> bitmap = DecodePicture(job.data, job.source, job.largestSide);
    job.data = {};
    return bitmap;
}

void PictureDecoder::Decode(Job job) {
    waiting_.push_back(std::move(job));
    if (!worker_.joinable()) StartNext();
}

void PictureDecoder::StartNext() {
    std::erase_if(waiting_, [](const Job& job) { return !job.onDecoded; });
    if (waiting_.empty()) return;
    worker_ = std::jthread([this, job = std::move(waiting_.front()), busy = dispatcher_.MarkBusy()]() mutable {
        std::optional<Bitmap> bitmap = Read(job);
        dispatcher_.Post(*this, [this, bitmap = std::move(bitmap), onDecoded = std::move(job.onDecoded)]() mutable {
            worker_.join();
            StartNext();
            // A receiver that went meanwhile makes no texture.
            if (onDecoded) onDecoded(bitmap ? Texture::Create(std::move(*bitmap)) : nullptr);
        });
    });
    waiting_.pop_front();
}

}  // namespace pintu
