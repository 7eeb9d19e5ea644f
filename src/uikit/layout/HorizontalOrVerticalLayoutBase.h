#pragma once

#include "uikit/layout/LayOutCells.h"

namespace pintu {

/// Arranges children that may differ in size one after the other: each item takes the room of those before it in
/// child order, so a row of narrow and wide items leaves the same gap between each two.
class HorizontalOrVerticalLayoutBase : public LayOutCells {
public:
    /// Rebuilds `listItem`.
    void GetTotalItem();
    /// The spacing before, after and between the items up to index `end`, with their lengths; all items for a
    /// negative `end`.
    float GetWidthTotalItem(int end) const { return TotalItem(0, end); }
    float GetHeightTotalItem(int end) const { return TotalItem(1, end); }
    /// The centre of the item in row `r` and column `c`; sizes the item first on the axes that the layout controls.
    Vector2 GetItemPostion(UiRect& obj, int r, int c) const;

    /// The children laid out last.
    std::vector<Handle<Object>> listItem;

protected:
    void Apply() override;

private:
    float TotalItem(int axis, int end) const;
    /// What the items take up along an axis, without spacing.
    float Occupied(int axis) const;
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
