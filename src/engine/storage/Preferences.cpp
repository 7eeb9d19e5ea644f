#include "engine/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "engine/core/Json.h"
#include "engine/core/RunLocal.h"

namespace pintu {

Preferences& Preferences::main() {
    return RunLocal<Preferences>();
}

void Preferences::Open(files::Path file) {
    file_ = std::move(file);
    values_.clear();
    changed_ = false;
    if (files::IsFile(file_) && !Load() && !files::SetAside(file_)) file_.clear();
}

bool Preferences::Load() {
    const auto text = files::Read(file_);
    const Json root = text ? Json::Parse(*text, file_.string()) : Json();
    for (const auto& [key, value] : root.members()) {
        if (const auto string = value.AsString()) values_[key] = *string;
        if (value.AsInteger() == value.Int()) values_[key] = value.Int();
    }
    // Whatever could be read is kept, and saved again, even when the file as a whole is damaged.
    const bool isSound = root.isObject() && values_.size() == root.size();
    changed_ = !isSound;
    return isSound;
}

void Preferences::SaveIfChanged() {
    if (!std::exchange(changed_, false) || file_.empty()) return;
    auto root = nlohmann::json::object();
    for (const auto& [key, value] : values_) std::visit([&](const auto& plain) { root[key] = plain; }, value);
    // After a failure the next change tries again; trying every frame would only flood the log.
    files::WriteAtomically(file_, root.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    const int* value = found == values_.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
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
    changed_ = true;
}

}  // namespace pintu
