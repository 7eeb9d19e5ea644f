#pragma once

namespace pintu {

class Object;

/// Where a title in a bar may lie without reaching a button of the bar, nor coming nearer to one or to the bar's ends
/// than a gap: centred where it stands while there is room for that, else as near to it as the room allows.
struct TitleRoom {
    /// Takes the title's natural width; both it and the gap are in the title's canvas units. Hidden buttons count too,
    /// so that showing one needs no new layout.
    static TitleRoom Beside(const Object& title, float width, float gap);

    float width = 0;
    /// How far the title's middle moves to the right of where it stands.
    float shift = 0;
};

}  // namespace pintu
