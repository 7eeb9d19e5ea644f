#pragma once

#include <vector>

#include "engine/core/Strings.h"

namespace pintu {

/// One entry of an archive that is to be made. Its name is taken as it stands, however hostile.
struct ZipEntry {
    enum class Kind { Deflated, Stored, Link };

    std::string name;
    /// Of a link: where it leads.
    Bytes content = {};
    Kind kind = Kind::Deflated;
};

Bytes MakeZip(const std::vector<ZipEntry>& entries);

}  // namespace pintu
