#include "games/pintu/OptionsLayout.h"

#include <algorithm>
#include <array>

namespace pintu {
namespace {

/// The card from the edges of the area.
constexpr float kEdge = 20;
/// The controls from the card's sides.
constexpr float kInset = 24;
/// From the top bar to the first row.
constexpr float kTop = 16;
/// From the bottom of the area to the slider.
constexpr float kBottom = 72;
constexpr float kRowGap = 36;
constexpr float kToolGap = 48;
constexpr float kPlayGap = 24;
constexpr float kPlay = 160;
constexpr float kPlayLarge = 256;
/// A slider narrower than this leaves the knob too short a way for eleven steps.
constexpr float kSliderLeast = 720;
/// How far the card reaches above the first row.
constexpr float kBoardOverhang = 64;
/// Below this, under a banner that leaves no room at all, the controls would vanish.
constexpr float kSmallestScale = 0.05f;

/// The column is kept while the controls are at least this part of the size that another arrangement gives them.
constexpr float kColumnPreference = 0.9f;

using Arrangement = OptionsLayout::Arrangement;

/// What an arrangement needs at the natural size of the controls.
struct Need {
    Arrangement arrangement;
    Vector2 size;
};

class Builder {
public:
    Builder(const Rect& area, int toolCount, const OptionsLayout::Sizes& sizes)
        : area_(area), sizes_(sizes), toolCount_(std::max(toolCount, 0)) {}

    std::array<Need, 3> LandscapeNeeds() const {
        const float tools = sizes_.tool.y, title = sizes_.title.y;
        const float lastRow = std::max(sizes_.sliderHeight, kPlay);
        const float besideWidth = kSliderLeast + kPlayGap + kPlay;
        return {{
            {Arrangement::COLUMN,
             {std::max({ToolsWidth(), sizes_.title.x, kSliderLeast}),
              kTop + tools + kRowGap + title + kRowGap + kPlay + kRowGap + sizes_.sliderHeight + kBottom}},
            {Arrangement::PLAY_BESIDE_SLIDER,
             {std::max({ToolsWidth(), sizes_.title.x, besideWidth}),
              kTop + tools + kRowGap + title + kRowGap + LastRowHeight(lastRow)}},
            {Arrangement::TWO_ROWS,
             {std::max(sizes_.title.x + kToolGap + ToolsWidth(), besideWidth),
              kTop + std::max(tools, title) + kRowGap + LastRowHeight(lastRow)}},
        }};
    }

    Need PortraitNeed() const {
        const float height = kTop + sizes_.title.y + kRowGap + kPlayLarge + kRowGap + sizes_.tool.y + kRowGap +
                             sizes_.sliderHeight + kBottom;
        return {Arrangement::PORTRAIT, {std::max({ToolsWidth(), sizes_.title.x, kSliderLeast}), height}};
    }

    float ScaleFor(const Need& need) const {
        const float width = area_.width - 2 * kEdge;
        const float scale = std::min(area_.height / need.size.y, width / (need.size.x + 2 * kInset));
        return std::clamp(scale, kSmallestScale, 1.f);
    }

    OptionsLayout Build(Arrangement arrangement, float scale) {
        s_ = scale;
        layout_.arrangement = arrangement;
        layout_.scale = scale;
        layout_.shapeBarScale = std::min(scale, CardWidth() / sizes_.shapeBar.x);
        const float top = area_.max().y - kTop * s_;
        const float lastRowY = area_.y + (kBottom + sizes_.sliderHeight / 2) * s_;
        const float middle = area_.center().x;
        switch (arrangement) {
            case Arrangement::COLUMN: {
                const float toolsY = top - sizes_.tool.y * s_ / 2;
                PlaceTools({middle, toolsY});
                const float titleTop = toolsY - (sizes_.tool.y / 2 + kRowGap) * s_;
                layout_.title = {middle, titleTop - sizes_.title.y * s_ / 2};
                layout_.slider = Rect::FromCenter({middle, lastRowY}, {CardWidth(), sizes_.sliderHeight * s_});
                // Play takes what room is left between the title and the slider, up to its large size.
                const float above = titleTop - sizes_.title.y * s_, below = layout_.slider.max().y;
                const float play = std::clamp(above - below - 2 * kRowGap * s_, kPlay * s_, kPlayLarge * s_);
                layout_.play = Rect::FromCenter({middle, (above + below) / 2}, Vector2(play));
                layout_.shapeBar = layout_.title;
                break;
            }
            case Arrangement::PLAY_BESIDE_SLIDER: {
                const float toolsY = top - sizes_.tool.y * s_ / 2;
                PlaceTools({middle, toolsY});
                layout_.title = {middle, toolsY - (sizes_.tool.y / 2 + kRowGap + sizes_.title.y / 2) * s_};
                PlacePlayBesideSlider(lastRowY);
                layout_.shapeBar = layout_.title;
                break;
            }
            case Arrangement::TWO_ROWS: {
                const float rowY = top - std::max(sizes_.tool.y, sizes_.title.y) * s_ / 2;
                const float width = (sizes_.title.x + kToolGap + ToolsWidth()) * s_;
                layout_.title = {middle + (sizes_.title.x * s_ - width) / 2, rowY};
                PlaceTools({middle + (width - ToolsWidth() * s_) / 2, rowY});
                PlacePlayBesideSlider(lastRowY);
                layout_.shapeBar = {middle, lastRowY};
                break;
            }
            case Arrangement::PORTRAIT: {
                const float titleTop = top;
                layout_.title = {middle, titleTop - sizes_.title.y * s_ / 2};
                layout_.slider = Rect::FromCenter({middle, lastRowY}, {CardWidth(), sizes_.sliderHeight * s_});
                const float toolsY = layout_.slider.max().y + (kRowGap + sizes_.tool.y / 2) * s_;
                PlaceTools({middle, toolsY});
                // Play keeps the middle of the screen where the room between the title and the tools allows.
                const float above = titleTop - sizes_.title.y * s_ - kRowGap * s_;
                const float below = toolsY + (sizes_.tool.y / 2 + kRowGap) * s_;
                const float play = std::clamp(above - below, kSmallestScale * kPlayLarge, kPlayLarge * s_);
                const float lowest = below + play / 2, highest = above - play / 2;
                layout_.play = Rect::FromCenter(
                    {middle, lowest <= highest ? std::clamp(0.f, lowest, highest) : (above + below) / 2},
                    Vector2(play));
                // Above the card, so that its edge does not run through the bar.
                layout_.shapeBar = {middle, toolsY + (sizes_.tool.y / 2 + kBoardOverhang + kEdge) * s_ +
                                                sizes_.shapeBar.y * layout_.shapeBarScale / 2};
                break;
            }
        }
        const float firstRowTop =
            arrangement == Arrangement::PORTRAIT
                ? layout_.tools.empty() ? layout_.slider.max().y : layout_.tools.front().y + sizes_.tool.y * s_ / 2
                : top;
        layout_.board = Rect::FromCorners({area_.x + kEdge, area_.y + kEdge},
                                          {area_.max().x - kEdge, firstRowTop + kBoardOverhang * s_});
        return layout_;
    }

private:
    float CardWidth() const { return area_.width - 2 * kEdge; }
    float ToolsWidth() const { return toolCount_ == 0 ? 0 : toolCount_ * sizes_.tool.x + (toolCount_ - 1) * kToolGap; }
    /// The last row's height, counted from its middle up and from the bottom edge of the area to its middle.
    float LastRowHeight(float rowHeight) const { return rowHeight / 2 + kBottom + sizes_.sliderHeight / 2; }

    void PlaceTools(Vector2 center) {
        float x = center.x - (ToolsWidth() - sizes_.tool.x) * s_ / 2;
        for (int i = 0; i < toolCount_; ++i, x += (sizes_.tool.x + kToolGap) * s_)
            layout_.tools.push_back({x, center.y});
    }

    void PlacePlayBesideSlider(float y) {
        const float right = area_.max().x - kEdge - kInset * s_;
        layout_.play = Rect::FromCenter({right - kPlay * s_ / 2, y}, Vector2(kPlay * s_));
        layout_.slider = Rect::FromCorners({area_.x + kEdge, y - sizes_.sliderHeight * s_ / 2},
                                           {layout_.play.x - kPlayGap * s_, y + sizes_.sliderHeight * s_ / 2});
    }

    Rect area_;
    OptionsLayout::Sizes sizes_;
    int toolCount_;
    float s_ = 1;
    OptionsLayout layout_;
};

}  // namespace

OptionsLayout OptionsLayout::For(const Rect& area, bool isLandscape, int toolCount, const Sizes& sizes) {
    Builder builder(area, toolCount, sizes);
    if (!isLandscape) {
        return builder.Build(Arrangement::PORTRAIT, builder.ScaleFor(builder.PortraitNeed()));
    }
    // Whichever keeps the controls largest; but the column, which gives Play the most room, while it is nearly as good.
    const auto needs = builder.LandscapeNeeds();
    Arrangement best = needs.front().arrangement;
    float bestScale = 0;
    for (const Need& need : needs) {
        if (const float scale = builder.ScaleFor(need); scale > bestScale) {
            best = need.arrangement;
            bestScale = scale;
        }
    }
    if (const float column = builder.ScaleFor(needs.front()); column >= kColumnPreference * bestScale) {
        return builder.Build(Arrangement::COLUMN, column);
    }
    return builder.Build(best, bestScale);
}

}  // namespace pintu
