#include "app/FileUtil.h"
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

    static void ExpectExactTiling(GamePintu& board) {
        std::vector<Bitmap> shots;
        for (UIPintuBlock* piece : Driver::FindAll<UIPintuBlock>()) {
            piece->SetRelief(0);
            shots.push_back(DrawAlone(*piece));
        }
        const Rect picture = Rect::FromCorners(OnScreen(board.rectMain().min()), OnScreen(board.rectMain().max()));
        const Rect area = Rect::FromCenter(picture.center(), glm::abs(picture.size()));

        float worstShare = 0, worstColor = 0;
        int tabPixels = 0, smoothPixels = 0;
        for (int y = static_cast<int>(area.y) - 8; y < area.max().y + 8; ++y) {
            for (int x = static_cast<int>(area.x) - 8; x < area.max().x + 8; ++x) {
                const Vector2 point = Vector2(x, y) + 0.5f, uv = (point - area.min()) / area.size();
                float total = 0;
                for (int i = 0; i < 9; ++i) {
                    const Color color = shots[i].GetPixel(x, y);
                    total += color.a;
                    smoothPixels += color.a > 0.1f && color.a < 0.9f;
                    if (color.a < 0.9f) continue;
                    worstColor = std::max(worstColor, glm::distance(Vector2(color.r, color.g), uv));
                    tabPixels += PixelSize(uv * 3.f) != PixelSize(i % 3, i / 3);
                }
                worstShare = std::max(worstShare, std::abs(total - (area.Contains(point) ? 1 : 0)));
            }
        }
        EXPECT_LT(worstShare, 0.05f) << "a gap or an overlap";
        EXPECT_LT(worstColor, 0.02f) << "a piece shows the wrong part of the picture";
        EXPECT_GT(tabPixels, area.width * area.height / 50);
        EXPECT_GT(smoothPixels, 500);
    }
};

TEST_F(PieceShape, SolvedPiecesOfEveryShapeCoverThePictureWithNoGapAndNoOverlap) {
    StartBare();
    const auto shapes = FileUtil::ReadJsonAuto("AppCommon/UI/Game/Shape/shape_list.json")["items"].items();
    ASSERT_GE(shapes.size(), 4u);
    for (const Json& shape : shapes) {
        UIPintuBlock::SetPicShape("AppCommon/UI/Game/Shape/" + shape["id"].String() + ".png");
        for (const PixelSize size : {PixelSize(256, 256), PixelSize(120, 300), PixelSize(300, 210)}) {
            SCOPED_TRACE(fmt::format("{} on {} x {}", shape["id"].String(), size.x, size.y));
            ExpectExactTiling(SolvedBoard(size));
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
