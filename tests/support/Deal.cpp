/*
 * Measures how a deal of loose pieces lies on the screen, and checks the result against what a
 * player needs. Measure::Of compares rectangles in pixels from the top left with the screen, the
 * top bar, the guide and each other; Expect turns the figures into test failures and Report prints
 * them. The top bar must be active in the running game before anything is measured. ShowBanner
 * comes ahead of measuring, since it runs the game for a second after the host's message.
 */
#include "support/Deal.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/ads/AdKitCommon.h"
#include "support/Driver.h"
#include "support/Reach.h"
#include "uikit/AppSceneBase.h"
#include "uikit/widget/UIButton.h"

namespace pintu::deal {
namespace {

/// Touching edges are no overlap; rounding leaves a little less than a pixel.
constexpr float kSlack = 0.5f;
// Samples along each side, so a piece is judged by 24 x 24 = 576 points.
constexpr int kSamples = 24;

/// The part of the piece on which any of the others lie, by points spread evenly over it.
float Covered(const std::vector<Rect>& pieces, size_t which) {
    const Rect& piece = pieces[which];
    int covered = 0;
    for (int i = 0; i < kSamples; ++i) {
        for (int k = 0; k < kSamples; ++k) {
            // The half step puts each point in the middle of its cell: a piece 48 pixels wide is
            // sampled at 1, 3, 5 and so on to 47, never on its edge.
            const Vector2 point = piece.min() + piece.size() * (Vector2(i, k) + 0.5f) / float(kSamples);
            for (size_t other = 0; other < pieces.size(); ++other) {
                if (other != which && pieces[other].Contains(point)) {
                    ++covered;
                    // A point counts once however many pieces lie on it, which keeps the share at
                    // 1 or below.
                    break;
                }
            }
        }
    }
    return float(covered) / (kSamples * kSamples);
}

}  // namespace

Vector2 Window::Room(PixelSize screen) const {
    // Only the height shrinks, by the scaled banner cut down to whole pixels.
    return {screen.x, screen.y - std::trunc(static_cast<float>(banner) * AdKitCommon::BANNER_HEIGHT_SCALE)};
}

std::string Window::Name() const {
    return banner == 0 ? fmt::format("{}x{}", size.x, size.y) : fmt::format("{}x{}_banner{}", size.x, size.y, banner);
}

void ShowBanner(Driver& game, const Window& window) {
    if (window.banner == 0) return;
    // The message is the window's width and the banner's height, such as "1280:100".
    game.Reply(AppSceneBase::main()->object().name, "AdBannerDidReceiveAd",
               fmt::format("{}:{}", window.size.x, window.banner));
    game.Wait(1);
}

void ExpectTopBarFree(const std::string& where) {
    const Object& bar = Driver::Get("objTopBar");
    const Object* title = bar.FindChild("btnTitle");
    ASSERT_TRUE(title && title->activeSelf()) << "the title is hidden, " << where;
    const Rect titleRect = *Driver::RectOf(*title);
    for (const Object* button : bar.children()) {
        if (button == title || !button->activeSelf() || !button->GetComponent<UIButton>()) continue;
        EXPECT_FALSE(reach::Overlap(titleRect, *Driver::RectOf(*button), kSlack))
            << "the title lies on " << button->name << ", " << where;
        EXPECT_TRUE(Driver::AnswersAtCenter(*button)) << button->name << ", " << where;
    }
    // The touch may land on a child of the title, so the whole chain of parents is searched.
    for (const Object* hit = Driver::ObjectAt(titleRect.center()); hit; hit = hit->parent()) {
        EXPECT_NE(hit, title) << "the title takes a touch, " << where;
    }
}

Measure Measure::Of(const std::vector<Rect>& pieces, const Rect& guide, Vector2 screen) {
    // The least air starts at the screen's width and can only fall; without pieces it stays there.
    Measure measure{.pieces = int(pieces.size()), .leastAir = screen.x, .guide = guide.size()};
    const Rect topBar = *Driver::RectOf(Driver::Get("objTopBar"));
    // Sight is wider than the open area by the slack on each side. A piece that starts at x = -0.3
    // is still in sight, yet its air is -0.3.
    const Rect sight = Rect::FromCorners({-kSlack, topBar.max().y - kSlack}, screen + kSlack);
    const Rect open = Rect::FromCorners({0, topBar.max().y}, screen);
    std::vector<Rect> buttons;
    for (const char* name : {"btnBack", "btnTitle"}) {
        if (const Object* button = Driver::Find(name)) buttons.push_back(*Driver::RectOf(*button));
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Rect& piece = pieces[i];
        const bool isHidden =
            std::ranges::any_of(buttons, [&](const Rect& button) { return reach::Overlap(piece, button, kSlack); });
        if (!sight.Contains(piece.min()) || !sight.Contains(piece.max()) || isHidden) ++measure.outOfSight;
        // The nearer side counts on each axis. With an open area from (0, 100) to (540, 960), a
        // piece from (10, 120) to (60, 170) has air of 10 across and 20 down, so 10 is kept.
        const Vector2 air = glm::min(piece.min() - open.min(), open.max() - piece.max());
        measure.leastAir = std::min({measure.leastAir, air.x, air.y});
        if (reach::Overlap(piece, guide, kSlack)) ++measure.onGuide;
        // Looking only at earlier pieces counts each pair once: three pieces that all overlap give
        // 3.
        for (size_t k = 0; k < i; ++k) measure.overlaps += reach::Overlap(piece, pieces[k], kSlack);
        measure.mostCovered = std::max(measure.mostCovered, Covered(pieces, i));
    }
    return measure;
}

void Measure::Expect(const std::string& where, bool isApart) const {
    EXPECT_EQ(outOfSight, 0) << where;
    // Stricter than being in sight: a piece flush with the edge has no air and fails here alone.
    EXPECT_GE(leastAir, 1) << where;
    EXPECT_EQ(onGuide, 0) << where;
    if (isApart) {
        EXPECT_EQ(overlaps, 0) << where;
    }
    // This holds for scattered deals too, where overlaps are allowed: 288 of 576 points covered
    // still passes.
    EXPECT_LE(mostCovered, 0.5f) << where;
}

void Report(const std::string& window, int count, const std::string& when, const Measure& measure) {
    std::printf(
        "deal %-10s %2d, %-11s guide %4.0f x %-4.0f pieces %3d: out of sight %3d, on the guide %3d, "
        "overlapping pairs %4d, most covered %3.0f%%, least air %4.0f\n",
        window.c_str(), count, when.c_str(), measure.guide.x, measure.guide.y, measure.pieces, measure.outOfSight,
        measure.onGuide, measure.overlaps, 100 * measure.mostCovered, measure.leastAir);
}

}  // namespace pintu::deal
