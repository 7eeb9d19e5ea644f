/*
 * Puts a cover flow into a landscape scene, drives it with taps, keys, drags and changing lists,
 * and checks the current index, which cells exist and where they lie. SetUp loads the prefab
 * afresh for each test and keeps the flow and its collection view, through which the helpers reach
 * cells and layouts. Key and drag events are followed by direct calls to the view's input methods,
 * and changes to the list by an engine step, before a result is read. One test covers the
 * singletons that the cell pool relies on.
 */
#include <numbers>

#include "engine/core/Log.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "support/GameTest.h"
#include "uikit/AppSceneBase.h"
#include "uikit/flow/CellPoolService.h"
#include "uikit/flow/FlowLayouts.h"
#include "uikit/flow/MessyPaperFlowLayout.h"
#include "uikit/flow/QuadCell.h"
#include "uikit/flow/Singleton.h"
#include "uikit/flow/UICoverFlow.h"

namespace pintu {
namespace {

// Each type instantiates the template for itself, so destroying the Keeper leaves the state behind
// Twin untouched.
struct Keeper : Singleton<Keeper> {};
struct Twin : Singleton<Twin> {};

class CoverFlowTest : public GameTest {
protected:
    void SetUp() override {
        options.size = kLandscape;
        StartBare();
        flow =
            &Prefab::Load("Prefab/CoverFlow/UICoverFlow")->Instantiate<UICoverFlow>(AppSceneBase::main()->objMainWorld);
        view = flow->m_coverFlow;
        game->Wait(0.3);
    }

    // The layout has to be a component of the flow's own object, since the lookup is dereferenced
    // at once.
    template <class Layout>
    Layout& LayoutOf() {
        return *flow->object().GetComponent<Layout>();
    }
    // Returns a reference so that tests can also set the index. It belongs to the layout in use at
    // the time of the call, so ask again after SetLayout.
    float& current() { return view->m_layout->CurrentIndex; }
    void Fill(int count) {
        flow->m_numberOfCells = count;
        flow->FillSamples();
        game->engine().Step();
    }
    // Searches only the cells the view holds now, so an item outside the window throws and fails
    // the test with its number.
    Object& Cell(int index) {
        for (const auto& cell : view->cells()) {
            if (cell->Index == index) return cell->object();
        }
        throw std::runtime_error("no cell for item " + std::to_string(index));
    }
    /// The lowest and the highest index that have a cell, and the number of cells.
    std::string Window() {
        std::vector<int> indices;
        for (const auto& cell : view->cells()) indices.push_back(cell->Index);
        std::ranges::sort(indices);
        // The count beside the range exposes gaps and duplicates: 13..29 spans 29 - 13 + 1 = 17
        // items, so 17 cells means one for each.
        return indices.empty() ? "" : fmt::format("{}..{} in {}", indices.front(), indices.back(), indices.size());
    }
    static Color MiddleOfScreen() {
        return Renderer::main().CaptureScreen().GetPixel(kLandscape.x / 2 + 60, kLandscape.y / 2);
    }

    UICoverFlow* flow = nullptr;
    UICollectionView* view = nullptr;
};

TEST_F(CoverFlowTest, ATapKeysAndADragBringAnotherCellToTheMiddle) {
    EXPECT_NEAR(MiddleOfScreen().r, flow->m_colourData[0].r, 0.02);
    // The index is still 0, so this asks for an item before the first; the tap below must bring
    // item 1 to the middle all the same.
    view->StepLeft();
    game->Tap(Driver::PointOfWorld(Cell(1).position()));
    game->Wait(0.1);
    EXPECT_GT(Cell(1).position().x, 0.1) << "it glides";
    game->Wait(1);
    EXPECT_EQ(Cell(1).position(), Vector3(0, 0, -2));
    EXPECT_EQ(Driver::TextOf(Cell(1)), "1");
    EXPECT_NEAR(MiddleOfScreen().r, flow->m_colourData[1].r, 0.02);

    Input::main().KeyStroke(Input::Key::Right);
    // Polling in two frames shows that one key stroke counts once: the index goes from 1 to 2, not
    // to 3.
    for (int frame = 0; frame < 2; ++frame) {
        game->engine().Step();
        view->KeyboardInput();
    }
    EXPECT_EQ(current(), 2);

    game->Wait(1);
    game->Down({512, 320});
    view->MouseDrag();
    // Five moves of 64 pixels, of which four count: 4 * 8 / 16 = 2 items, from index 2 to 4.
    for (float x = 448; x >= 192; x -= 64) {
        game->Move({x, 320});
        view->MouseDrag();
    }
    game->Up();
    view->MouseDrag();
    EXPECT_EQ(current(), 4) << "four steps count, each a sixteenth of the screen at speed 8";
}

TEST_F(CoverFlowTest, ADragStartsOnTheDragLayerHoweverFarBehindOtherCollidersItLies) {
    Object& world = *AppSceneBase::main()->objMainWorld;
    const auto wall = [&](const char* name, const char* layer, float z) {
        Object& object = Object::Create(name, &world);
        object.layer = layer;
        object.SetPosition({0, 0, z});
        object.AddComponent<BoxCollider>().size = Vector2(1000);
    };
    // Only the layer name tells the two colliders apart for the drag: the one named CoverFlow lies
    // at depth 900, the other in front of it at -5.
    wall("dragPlane", "CoverFlow", 900);
    wall("cover", "", -5);

    game->Down({512, 600});
    view->MouseDrag();
    for (float x = 448; x >= 192; x -= 64) {
        game->Move({x, 600});
        view->MouseDrag();
    }
    game->Up();
    view->MouseDrag();
    // Starting from index 0, the same five moves give 4 * 8 / 16 = 2.
    EXPECT_EQ(current(), 2) << "the first step starts the drag, and four count";
}

TEST_F(CoverFlowTest, ASingletonIsTheOneInTheSceneElseANewOneAndNeverAgainOnceGone) {
    EXPECT_EQ(CellPoolService::Instance()->object().name, "(singleton) CellPoolService");

    Keeper* made = Keeper::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->object().name, "(singleton) Keeper");
    EXPECT_EQ(Keeper::Instance(), made);
    // From here on Instance has to return null with a warning; creating a second Keeper would
    // bring back an object that was meant to be gone.
    made->object().Destroy();
    {
        const LogCapture log;
        EXPECT_EQ(Keeper::Instance(), nullptr);
        EXPECT_THAT(log.text(Log::Level::Warning),
                    testing::HasSubstr("[Singleton] Instance 'Keeper' already destroyed on application quit. Won't "
                                       "create again - returning null."));
    }
    EXPECT_FALSE(Driver::Find("(singleton) Keeper"));

    Object::Create("first").AddComponent<Twin>();
    Object::Create("second").AddComponent<Twin>();
    // The capture has to exist before the first call to Instance, which is the one that finds both
    // objects and logs the error.
    const LogCapture log;
    EXPECT_EQ(Twin::Instance()->object().name, "first");
    EXPECT_THAT(log.text(Log::Level::Error), testing::HasSubstr("there should never be more than 1 singleton!"));
    EXPECT_FALSE(Driver::Find("(singleton) Twin"));
}

TEST_F(CoverFlowTest, TheWindowFollowsTheIndexAndAListThatShrinks) {
    EXPECT_EQ(Window(), "0..9 in 10");
    Fill(30);
    current() = 25;
    Fill(30);
    // The window reaches 12 items below the index, 25 - 12 = 13, and ends at the last item, 29.
    EXPECT_EQ(Window(), "13..29 in 17");

    for (CollectionViewLayout* layout : flow->object().GetComponents<CollectionViewLayout>()) {
        view->SetLayout(*layout);
        // The list shrinks to four, one and no items and then grows again. A step to the right at
        // each count must not push the window past the end of the list.
        for (const auto& [count, window] : {std::pair{4, "0..3 in 4"}, {1, "0..0 in 1"}, {0, ""}, {10, "0..9 in 10"}}) {
            Fill(count);
            view->StepRight();
            view->StopDrag();
            game->engine().Step();
            EXPECT_EQ(Window(), window) << ClassName(typeid(*layout));
        }
        current() = 9;
    }
    // Ten cells are in use and seven wait in the pool. Their sum is the largest window so far,
    // 13..29, so no layout or refill made more cells than that.
    EXPECT_EQ(view->cells().size() + CellPoolService::Instance()->object().childCount(), 17u) << "cells are reused";

    view->SetData({QuadCell::QuadCellData{{0, 0, 1}}});
    game->engine().Step();
    EXPECT_EQ(MiddleOfScreen(), (Color{0, 0, 1})) << "a cell that stays shows the new item";
}

TEST_F(CoverFlowTest, LayoutsPlaceCellsByTheirOffset) {
    const CoverFlowLayout cover;
    EXPECT_EQ(cover.Position(0.5f, 0), Vector3(0.5f, 0, 0.5f));
    EXPECT_EQ(cover.EulerAngle(0.5f, 0), Vector3(0, 45, 0));
    // Far from the middle, x no longer equals the offset: -5 lands at -2, with no depth added.
    EXPECT_EQ(cover.Position(-5, 0), Vector3(-2, 0, 0));

    Fill(4);
    view->SetLayout(LayoutOf<CarouselFlowLayout>());
    view->StepLeft();
    game->engine().Step();
    // The carousel wraps round: one step left from item 0 of four arrives at item 3.
    EXPECT_EQ(current(), 3);
    EXPECT_DOUBLE_EQ(LayoutOf<CarouselFlowLayout>().Angle, 2 * std::numbers::pi / 5);
    EXPECT_GT(Cell(0).position().x, 0) << "the first follows the last";

    view->SetLayout(LayoutOf<MessyPaperFlowLayout>());
    game->engine().Step();
    const Vector3 onPile = Cell(0).position();
    EXPECT_THAT(onPile.x, testing::AllOf(testing::Gt(-5), testing::Lt(-4)));
    LayoutOf<MessyPaperFlowLayout>().ReRandom = true;
    Fill(4);
    // ReRandom is set and the list filled again, yet the item has to stay exactly where it was
    // thrown.
    EXPECT_EQ(Cell(0).position(), onPile);

    const LogCapture log;
    // An unknown cell name yields null and an error that contains the name, so the caller has to
    // check the result.
    EXPECT_EQ(CellPoolService::Instance()->CreateCell("Unheard", nullptr), nullptr);
    EXPECT_THAT(log.text(Log::Level::Error), testing::HasSubstr("Unheard"));
}

}  // namespace
}  // namespace pintu
