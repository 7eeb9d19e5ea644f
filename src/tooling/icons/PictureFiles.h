#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace pintu {

/// The "png" and "jpg" files directly in a folder, sorted by name.
std::vector<std::string> ListPictureFiles(const std::string& folder);

/// None, after an error that names the file, when it is missing or no picture.
TexturePtr LoadPictureFile(const std::string& path);

/// The picture, in its own format, scaled up or down to just fit the box.
TexturePtr FitInto(const TexturePtr& picture, Vector2 box);

}  // namespace pintu
