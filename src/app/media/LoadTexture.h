#pragma once

#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace pintu {

/// Turns files and bytes into textures. A picture without an alpha channel comes out as RGB24. What is missing gives
/// none; so does what is damaged, after an error that names it.
class LoadTexture {
public:
    static TexturePtr LoadFromResource(const std::string& file);
    static TexturePtr LoadFromAsset(const std::string& file);
    static TexturePtr LoadFromFile(const std::string& filePath);
    /// A built-in resource, else a packaged file, else a plain file.
    static TexturePtr LoadFileAuto(const std::string& filePath);

    /// From PNG or JPEG bytes; `source` names them in an error.
    static TexturePtr LoadFromData(std::string_view data, std::string_view source = "picture data");
    static TexturePtr LoadFromDataWithFormat(std::string_view data, PixelFormat format);
    /// From raw RGBA bytes, rows from the bottom up.
    static TexturePtr LoadFromRGBData(std::string_view data, int width, int height);
};

}  // namespace pintu
