#include "engine/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/storage/DiskWriter.h"
#include "engine/time/Scheduler.h"

namespace pintu {
namespace {

namespace fs = std::filesystem;

/// The file's content; none when there is no file. Throws a std::runtime_error saying why, when there is something of
/// that name that cannot be read: a folder, a link that leads nowhere, a file that the account may not read.
std::optional<Bytes> ReadIfThere(const files::Path& file) {
    std::error_code error;
    const fs::file_status link = fs::symlink_status(file, error);
    if (link.type() == fs::file_type::not_found) return std::nullopt;
    const fs::file_status target = error ? link : fs::status(file, error);
    if (target.type() == fs::file_type::not_found) throw std::runtime_error("it is a link that leads nowhere");
    if (error) throw std::runtime_error(error.message());
    if (target.type() != fs::file_type::regular) throw std::runtime_error("it is not a plain file");
    // No run could ever read it, so it is damaged rather than unreadable for now: it is set aside like one.
    if (fs::file_size(file, error) > files::kLargestRead && !error) {
        LOG_ERROR("{} is too large to be read", file.string());
        return Bytes{};
    }
    if (auto text = files::Read(file)) return text;
    throw std::runtime_error(std::error_code(errno ? errno : EIO, std::generic_category()).message());
}

}  // namespace

Preferences& Preferences::main() {
    return RunLocal<Preferences>();
}

void Preferences::Open(files::Path file) {
    file_ = std::move(file);
    values_.clear();
    isUnsaved_ = isChangedSinceTry_ = isFailing_ = false;
    std::optional<Bytes> text;
    try {
        text = ReadIfThere(file_);
    } catch (const std::runtime_error& error) {
        // Perhaps only its permissions are wrong: once they are mended, the next run finds every win again.
        LOG_ERROR("{} is left as it is, since it cannot be read ({}); nothing of this run is kept", file_.string(),
                  error.what());
        file_.clear();
        isFailing_ = true;
        return;
    }
    if (text && !Load(*text) && !files::SetAside(file_)) {
        file_.clear();
        isFailing_ = true;
    }
}

bool Preferences::Load(const Bytes& text) {
    const Json root = Json::Parse(text, file_.string());
    for (const auto& [key, value] : root.members()) {
        if (const auto string = value.AsString()) values_[key] = *string;
        if (value.AsInteger() == value.Int()) values_[key] = value.Int();
    }
    // Whatever could be read is kept, and saved again, even when the file as a whole is damaged.
    const bool isSound = root.isObject() && values_.size() == root.size();
    isUnsaved_ = isChangedSinceTry_ = !isSound;
    return isSound;
}

/// One write beside the frame loop, known by its address until the main thread has heard how it ended.
struct Preferences::Writing {
    bool isWritten = false;
};

void Preferences::SaveIfChanged() {
    if (isChangedSinceTry_ && !writing_) WriteBeside();
}

void Preferences::SaveUnsaved() {
    // What was given to the writer before, favourites too, reaches the disk first, in its order.
    DiskWriter::main().Finish();
    if (writing_) Written(writing_);
    if (!isUnsaved_ || file_.empty()) return;
    isChangedSinceTry_ = false;
    isFailing_ = !files::WriteAtomically(file_, Text());
    if (!isFailing_) isUnsaved_ = false;
}

std::string Preferences::Text() const {
    auto root = nlohmann::json::object();
    for (const auto& [key, value] : values_) std::visit([&](const auto& plain) { root[key] = plain; }, value);
    return root.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

void Preferences::WriteBeside() {
    isChangedSinceTry_ = false;
    if (file_.empty()) return;
    auto writing = std::make_shared<Writing>();
    writing_ = writing;
    DiskWriter::main().Write(
        *this,
        [writing, file = file_, text = Text()] {
            writing->isWritten = files::WriteAtomically(file, text);
            return writing->isWritten;
        },
        [this, writing](bool) { Written(writing); });
}

void Preferences::Written(std::shared_ptr<Writing> writing) {
    // The exit or a pause may have heard of it first.
    if (writing != writing_) return;
    writing_.reset();
    // Only a write that succeeded counts: until then the values are written again at every chance.
    isFailing_ = !writing->isWritten;
    if (writing->isWritten && !isChangedSinceTry_) isUnsaved_ = false;
    // A disk that was full may have room by now, while the player only looks at the screen.
    if (isFailing_) {
        CallAfter(*this, kRetrySeconds, [this] {
            if (isUnsaved_ && !writing_) WriteBeside();
        });
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    const int* value = found == values_.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetIntWithin(std::string_view key, int lowest, int highest, int fallback) const {
    const int value = GetInt(key, fallback);
    if (value >= lowest && value <= highest) return value;
    LOG_DEBUG("{} holds {}, outside {} to {}: read as absent", key, value, lowest, highest);
    return fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    const std::string* value = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Values::mapped_type value) {
    const auto found = values_.find(key);
    if (found != values_.end() && found->second == value) return;
    values_[std::string(key)] = std::move(value);
    isUnsaved_ = isChangedSinceTry_ = true;
}

}  // namespace pintu
