#include "app/media/PictureDecoder.h"

namespace pintu {

void PictureDecoder::Decode(Job job) {
    waiting_.push_back(std::move(job));
    if (!worker_.joinable()) StartNext();
}

void PictureDecoder::StartNext() {
    std::erase_if(waiting_, [](const Job& job) { return !job.onDecoded; });
    if (waiting_.empty()) return;
    worker_ = std::jthread([this, job = std::move(waiting_.front()), busy = dispatcher_.MarkBusy()]() mutable {
        std::optional<Bitmap> bitmap = DecodePicture(job.data, job.source, job.largestSide);
        dispatcher_.Post(*this, [this, bitmap = std::move(bitmap), onDecoded = std::move(job.onDecoded)]() mutable {
            worker_.join();
            StartNext();
            onDecoded(bitmap ? Texture::Create(std::move(*bitmap)) : nullptr);
        });
    });
    waiting_.pop_front();
}

}  // namespace pintu
