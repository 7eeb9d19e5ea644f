#pragma once

#include "uikit/layout/LayOutCells.h"

namespace pintu {

/// Arranges children that may differ in size one after the other.
class HorizontalOrVerticalLayoutBase : public LayOutCells {
protected:
    void Apply() override;

private:
    void PlaceAlong(int axis, const std::vector<UiRect*>& items);
};

/// One row of all the children.
class LayOutHorizontal : public HorizontalOrVerticalLayoutBase {
protected:
    void OnCreate() override { Count(); }
    void Apply() override;

private:
    void Count();
};

/// One column of all the children.
class LayOutVertical : public HorizontalOrVerticalLayoutBase {
protected:
    void OnCreate() override { Count(); }
    void Apply() override;

private:
    void Count();
};

/// A row or a column for one orientation. Unlike the plain ones, it lays out as soon as it is created.
template <class Line, bool kIsForLandscape>
class LayOutOriented : public Line {
public:
    LayOutOriented() { (kIsForLandscape ? this->isOnlyForLandscape : this->isOnlyForPortrait) = true; }

protected:
    void OnCreate() override { this->LayOut(); }
};

class LayOutHorizontalH : public LayOutOriented<LayOutHorizontal, true> {};
class LayOutHorizontalV : public LayOutOriented<LayOutHorizontal, false> {};
class LayOutVerticalH : public LayOutOriented<LayOutVertical, true> {};
class LayOutVerticalV : public LayOutOriented<LayOutVertical, false> {};

}  // namespace pintu
