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

/// All the children in one line: side by side along axis 0, or one above the other along axis 1.
template <int kAxis>
class LayOutLine : public HorizontalOrVerticalLayoutBase {
protected:
    void OnCreate() override { Count(); }
    void Apply() override {
        Count();
        HorizontalOrVerticalLayoutBase::Apply();
    }

private:
    void Count() {
        const int count = GetChildCount(enableHide);
        row = kAxis == 0 ? 1 : count;
        col = kAxis == 0 ? count : 1;
    }
};

/// One row of all the children.
class LayOutHorizontal : public LayOutLine<0> {};
/// One column of all the children.
class LayOutVertical : public LayOutLine<1> {};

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
