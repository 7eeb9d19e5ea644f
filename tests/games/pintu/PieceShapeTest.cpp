#include "app/FileUtil.h"
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "games/pintu/PintuUtil.h"
#include "support/GameTest.h"
#include "support/Jigsaw.h"

namespace pintu {
namespace {

using namespace jigsaw;

class PieceShape : public GameTest {
protected:
    /// A solved 3 x 3 board of a picture whose colour tells the place: red grows to the right, green upwards.
    static GamePintu& SolvedBoard(PixelSize size) {
        Bitmap picture(size.x, size.y, PixelFormat::RGB24);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const Vector2 uv = (Vector2(x, y) + 0.5f) / Vector2(size);
                picture.SetPixel(x, y, {uv.x, uv.y, 0});
            }
        }
        AppSceneBase::main()->ClearMainWorld();
        auto& board = Object::Create("GamePintu", AppSceneBase::main()->objMainWorld).AddComponent<GamePintu>();
        board.CreateBlock();
        board.UpdateTexture(Texture::Create(picture));
        for (Draggable* piece : board.listItem()) piece->SetItemLock(true);
        board.ShowItemAnimate();
        return board;
    }

    /// The piece by itself over nothing, so that alpha is its share of each pixel.
    static Bitmap DrawAlone(Draggable& piece) {
        Camera& camera = *AppSceneBase::main()->mainCamera;
        camera.backgroundColor = Color::Clear();
        piece.object().layer = camera.onlyLayer = "alone";
        const TexturePtr target = Texture::CreateTarget(kPortrait.x, kPortrait.y);
        Renderer::main().RenderCamera(camera, target);
        piece.object().layer.clear();
        return target->ReadPixels();
    }

    /// The pixels of the middle piece that lie in one neighbour's cell: one tab, from its base line outwards.
    struct Tab {
        PixelSize least{std::numeric_limits<int>::max()}, greatest{std::numeric_limits<int>::min()};
        int pixels = 0;

        void Add(PixelSize pixel) {
            least = glm::min(least, pixel);
            greatest = glm::max(greatest, pixel);
            ++pixels;
        }
        /// Along its side, and away from it.
        Vector2 size(bool isSideways) const {
            const Vector2 box(greatest - least + 1);
            return isSideways ? Vector2(box.y, box.x) : box;
        }
    };

    /// Checks the tiling, and answers the middle piece's tabs into its neighbours beside it and above or below it.
    static std::pair<Tab, Tab> ExpectExactTiling(GamePintu& board) {
        std::vector<Bitmap> shots;
        const std::vector<UIPintuBlock*> pieces = Driver::FindAll<UIPintuBlock>();
        for (UIPintuBlock* piece : pieces) {
            piece->SetRelief(0);
            shots.push_back(DrawAlone(*piece));
        }
        const BoxCollider& middle = *pieces[4]->object().GetComponent<BoxCollider>();
        const Rect picture = Rect::FromCorners(OnScreen(board.rectMain().min()), OnScreen(board.rectMain().max()));
        const Rect area = Rect::FromCenter(picture.center(), glm::abs(picture.size()));
        // The picture's own edges are the quads' edges, where a pixel's centre may fall to either side.
        const Rect inner = Rect::FromCenter(area.center(), area.size() - 2.f);

        float worstShare = 0, worstColor = 0;
        int tabPixels = 0, smoothPixels = 0, touchMisses = 0;
        Tab sideways, upright;
        for (int y = static_cast<int>(area.y) - 8; y < area.max().y + 8; ++y) {
            for (int x = static_cast<int>(area.x) - 8; x < area.max().x + 8; ++x) {
                const Vector2 point = Vector2(x, y) + 0.5f, uv = (point - area.min()) / area.size();
                float total = 0;
                for (int i = 0; i < 9; ++i) {
                    const Color color = shots[i].GetPixel(x, y);
                    total += color.a;
                    smoothPixels += color.a > 0.1f && color.a < 0.9f;
                    // A touch takes the middle piece, which has sides of both kinds, just where it shows.
                    const Vector2 local = board.rectMain().min() + uv * board.rectMain().size() - pieces[i]->position();
                    const bool isInBox = glm::all(glm::lessThan(glm::abs(local - middle.center), middle.size / 2.f));
                    if (i == 4 && isInBox && (color.a < 0.1f || color.a > 0.9f) && inner.Contains(point)) {
                        touchMisses += middle.refine(local).has_value() != (color.a > 0.5f);
                    }
                    if (color.a < 0.5f) continue;
                    const PixelSize cell(glm::floor(uv * 3.f)), away = cell - PixelSize(i % 3, i / 3);
                    // A pixel on the base line may fall to either side of it.
                    const Vector2 beyond = (1.f / 3 - uv) * area.size();
                    if (i == 4 && away == PixelSize(-1, 0) && beyond.x > 1) sideways.Add({x, y});
                    if (i == 4 && away == PixelSize(0, -1) && beyond.y > 1) upright.Add({x, y});
                    if (color.a < 0.9f) continue;
                    worstColor = std::max(worstColor, glm::distance(Vector2(color.r, color.g), uv));
                    tabPixels += away != PixelSize(0);
                }
                worstShare = std::max(worstShare, std::abs(total - (area.Contains(point) ? 1 : 0)));
            }
        }
        // Tabs are as large as the cell's shorter side allows, on every one of the twelve inner sides.
        const float shorter = std::min(area.width, area.height) / 3;
        EXPECT_LT(worstShare, 0.05f) << "a gap or an overlap";
        EXPECT_LT(worstColor, 0.02f) << "a piece shows the wrong part of the picture";
        // Only a tab's whole pixels count. On the smallest cells a tab is some 7 pixels high and its smoothed rim is
        // much of it, so a shape must fill about two fifths of its drawing to pass there.
        const float least = 12 * shorter * shorter / 70;
        EXPECT_GT(tabPixels, least) << fmt::format(
            "the tabs are too small on cells of {:.0f} x {:.0f} pixels: the twelve show {} whole pixels, where each "
            "must "
            "cover 1/70 of the square on the shorter side of {:.0f}, {:.0f} in all",
            area.width / 3, area.height / 3, tabPixels, shorter, least);
        EXPECT_GT(smoothPixels, 500) << "the outlines are not smoothed";
        EXPECT_LE(touchMisses, (sideways.pixels + upright.pixels) / 10 + 2)
            << "a touch and the drawing disagree beyond the outlines";
        return {sideways, upright};
    }
};

TEST_F(PieceShape, SolvedPiecesOfEveryShapeAndCellCoverThePictureWithNoGapAndNoOverlapAndAlikeTabs) {
    StartBare();
    const auto shapes = FileUtil::ReadJsonAuto("AppCommon/UI/Game/Shape/shape_list.json")["items"].items();
    ASSERT_GE(shapes.size(), 4u);
    for (const Json& shape : shapes) {
        UIPintuBlock::SetPicShape("AppCommon/UI/Game/Shape/" + shape["id"].String() + ".png");
        // Cells of a 3 x 3 board have the picture's proportions.
        for (const PixelSize size : {PixelSize(240, 240), PixelSize(320, 240), PixelSize(240, 320), PixelSize(400, 200),
                                     PixelSize(200, 400), PixelSize(480, 120), PixelSize(120, 480)}) {
            SCOPED_TRACE(fmt::format("{} on {} x {}", shape["id"].String(), size.x, size.y));
            const auto [sideways, upright] = ExpectExactTiling(SolvedBoard(size));
            ASSERT_GT(upright.pixels, 10) << "the middle piece shows no tab across a side that runs across";
            EXPECT_LE(glm::distance(sideways.size(true), upright.size(false)), 3) << "the tabs differ in shape";
            EXPECT_NEAR(sideways.pixels, upright.pixels, upright.pixels / 10 + 3);
        }
    }
}

TEST_F(PieceShape, MergesAPictureOverTheMiddleOfItsBackground) {
    StartBare();
    const auto filled = [](int width, int height, Color color) {
        Bitmap bitmap(width, height);
        for (int i = 0; i < width * height; ++i) bitmap.SetPixel(i % width, i / width, color);
        return Texture::Create(bitmap);
    };
    const TexturePtr blue = filled(16, 16, {0, 0, 1, 1}), halfRed = filled(8, 4, {1, 0, 0, 0.5f});
    for (const auto& [merged, covered] : {std::pair(PintuUtil::MergeTextureGPU(blue, halfRed), Rect{0, 4, 16, 8}),
                                          std::pair(PintuUtil::MergeTexture(blue, halfRed), Rect{4, 6, 8, 4})}) {
        const Bitmap pixels = merged->ReadPixels();
        for (int i = 0; i < 256; ++i) {
            const Color color = pixels.GetPixel(i % 16, i / 16);
            const float red = covered.Contains({i % 16, i / 16}) ? 0.5f : 0;
            ASSERT_LT(glm::distance(Vector3(color.r, color.b, color.a), Vector3(red, 1 - red, 1)), 0.02f) << i;
        }
    }
}

}  // namespace
}  // namespace pintu
