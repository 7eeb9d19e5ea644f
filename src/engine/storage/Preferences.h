#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/storage/Files.h"

namespace pintu {

/// Small settings and progress by key, kept across runs in one JSON file. The engine saves at the end of every frame
/// that changed something.
class Preferences {
public:
    using Values = std::map<std::string, std::variant<int, std::string>, std::less<>>;

    static Preferences& main();

    /// A damaged file is set aside; where even that fails, this run leaves the file alone and stores nothing.
    void Open(files::Path file);
    void SaveIfChanged();

    bool HasKey(std::string_view key) const { return values_.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    const Values& values() const { return values_; }

private:
    void Set(std::string_view key, Values::mapped_type value);
    bool Load();

    files::Path file_;
    Values values_;
    bool changed_ = false;
};

}  // namespace pintu
