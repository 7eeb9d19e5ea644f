#pragma once

namespace pintu {

/// The game types that a configuration may name.
struct AppType {
    static constexpr const char* PINTU = "pintu";
    static constexpr const char* STICKER = "sticker";
    static constexpr const char* FILLCOLOR = "fillcolor";
    static constexpr const char* PAINT = "paint";
    static constexpr const char* XIEHANZI = "xiehanzi";
    static constexpr const char* WORDCONNECT = "WordCollect";
};

}  // namespace pintu
