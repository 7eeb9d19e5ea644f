#pragma once

#include "app/ConfigBase.h"
#include "engine/core/Math.h"
#include "engine/core/RunLocal.h"

namespace pintu {

/// One index file of pictures.
class ImageResInternal : public ConfigInternalBase {
public:
    static constexpr const char* KEY_PATH = "path";
    static constexpr const char* KEY_BOARD = "board";

    /// The first key whose border is written exactly so.
    std::string FindKeyByPath(std::string_view text) const;
};

/// Turns a picture's key into its path and its nine-slice border.
class ImageRes : public ConfigBase<ImageResInternal> {
public:
    static ImageRes& main() { return RunLocal<ImageRes>(); }
    ImageRes();

    /// Empty when no table gives one.
    std::string GetImage(std::string_view key) const;
    bool IsContainsKey(std::string_view key) const;
    bool IsHasBoard(std::string_view key) const;
    /// Left, bottom, right and top, in pixels; zero when no table gives one.
    Vector4 GetImageBoard(std::string_view key) const;
    std::string GetImageBoardString(std::string_view key) const;
};

}  // namespace pintu
