#pragma once

#include <limits>
#include <map>
#include <string>
#include <variant>

#include "engine/core/Handle.h"
#include "engine/storage/Files.h"

namespace pintu {

/// Small settings and progress by key, kept across runs in one JSON file. The engine saves at the end of every frame
/// that changed something. The file is written beside the frame loop (`DiskWriter`), so that no frame waits for the
/// disk; a pause and the exit wait until it is written. A save that failed is made again every few seconds, and at a
/// pause and the exit, until it is written.
class Preferences : public Tracked {
public:
    using Values = std::map<std::string, std::variant<int, std::string>, std::less<>>;

    static Preferences& main();

    /// A file that reads but does not parse is damaged, and set aside; where even that fails, this run leaves the file
    /// alone and stores nothing. So does a file that is there but cannot be read: it may be sound, so it is kept as
    /// it is, and read again by the next run.
    void Open(files::Path file);
    /// Begins to write what changed since the last try, unless a write is under way: then the next frame does. A
    /// failed write is not repeated in every frame, which spares the log a line in each frame of a full disk, but
    /// `kRetrySeconds` after it.
    void SaveIfChanged();
    /// Waits until every write given to the `DiskWriter` is made, then writes whatever the file still lacks, also
    /// what a failed write left behind. For a pause and the exit, when nobody looks at a frame.
    void SaveUnsaved();

    static constexpr double kRetrySeconds = 3;

    /// False from a change until a write of it has succeeded.
    bool isSaved() const { return !isUnsaved_; }
    /// Whether this run writes at all: not without a file, nor when the file could not be read or set aside.
    bool isStored() const { return !file_.empty(); }
    /// True when the file could not be read or set aside, and from a failed write until one succeeds: what the player
    /// wins may then be lost.
    bool isFailing() const { return isFailing_; }

    bool HasKey(std::string_view key) const { return values_.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    /// The stored number when it lies within [lowest, highest]; otherwise, as when it is absent, the fallback. Another
    /// program or an older copy may have written any number, and a level mark out of its range would lock a place.
    int GetIntWithin(std::string_view key, int lowest, int highest, int fallback) const;
    /// The same with no upper end: a count, a day, a level index.
    int GetIntAtLeast(std::string_view key, int lowest, int fallback) const {
        return GetIntWithin(key, lowest, std::numeric_limits<int>::max(), fallback);
    }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    const Values& values() const { return values_; }

private:
    struct Writing;

    void Set(std::string_view key, Values::mapped_type value);
    bool Load(const Bytes& text);
    std::string Text() const;
    void WriteBeside();
    void Written(std::shared_ptr<Writing> writing);

    files::Path file_;
    Values values_;
    /// The file lacks a value.
    bool isUnsaved_ = false;
    /// A value changed since the last write was tried.
    bool isChangedSinceTry_ = false;
    bool isFailing_ = false;
    /// The write under way beside the frame loop.
    std::shared_ptr<Writing> writing_;
};

}  // namespace pintu
