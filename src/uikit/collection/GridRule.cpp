#include "uikit/collection/GridRule.h"

#include <algorithm>
#include <cmath>

#include "app/Device.h"

namespace pintu {

GridShape FitTiles(float width, float wanted, float ratio) {
    // A fraction of a unit, left by fitting the canvas to the screen, is no reason for another column.
    const float count = std::max(std::ceil(std::floor(width) / std::max(wanted, 1.f)), 1.f);
    return {static_cast<int>(count), static_cast<int>(width / count / ratio)};
}

GridRule TilesRule(int wanted) {
    return [wanted](float width) { return FitTiles(width, static_cast<float>(wanted)); };
}

GridRule ColumnsRule(int oneCellNum, int heightCell) {
    return ColumnsRule(oneCellNum, oneCellNum, heightCell);
}

GridRule ColumnsRule(int inPortrait, int inLandscape, int heightCell) {
    return [=](float) {
        return GridShape{std::max(Device::main().isLandscape() ? inLandscape : inPortrait, 1), heightCell};
    };
}

}  // namespace pintu
