#pragma once

#include "engine/ui/Text.h"
#include "uikit/flow/iCollectionViewCell.h"

namespace pintu {

/// A cell that gives its first drawable the colour of its item.
class TintCell : public iCollectionViewCell {
public:
    std::string NibName() const override { return "TintCell"; }
    void SetData(std::any data) override;
};

/// A tinted cell that is told when it comes to show another index.
class QuadCell : public TintCell {
public:
    struct QuadCellData {
        Color MainColor = Color::Clear();
    };

    std::string NibName() const override { return "QuadCell"; }
    void SetData(std::any data) override;

protected:
    virtual void UpdateItem() {}

private:
    int indexPre_ = -1;
};

/// A tinted cell with its index written on it.
class UICellCover : public QuadCell {
public:
    static void Describe(Fields<UICellCover>& fields);
    std::string NibName() const override { return "UICellCover"; }

    Handle<Text> textTitle;

protected:
    void UpdateItem() override { textTitle->text = std::to_string(Index); }
};

}  // namespace pintu
