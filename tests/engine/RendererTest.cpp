/*
 * Draws small scenes on a screen of 100 by 100 pixels and checks single pixels or whole pictures
 * read back from it. The fixture starts an engine with a canvas, AddImage puts plain rectangles on
 * it, and At captures the screen anew for each pixel asked for. Positions on the canvas count from
 * its centre, so 50 is added to get a pixel: -50 is the left or bottom edge. The random seed is
 * fixed, so a failing round can be repeated.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "support/TempFolder.h"

namespace pintu {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

// Allows a distance of 0.03 over the four channels together, about 7 steps of 255, for rounding
// and smoothing. Tests of exact colours use EXPECT_EQ instead.
MATCHER_P(LooksLike, color, ToString(color)) {
    *result_listener << ToString(arg);
    return glm::length(Vector4(arg.r - color.r, arg.g - color.g, arg.b - color.b, arg.a - color.a)) < 0.03f;
}

// With the default side the picture is a single pixel that images stretch to their size. A larger
// side matters where the texture's own size counts, as for sprites and shrunken pictures.
TexturePtr Plain(Color color, int side = 1) {
    Bitmap bitmap(1, 1);
    bitmap.SetPixel(0, 0, color);
    return Texture::Create(bitmap.Resized(side, side));
}

class RendererTest : public testing::Test {
protected:
    // The members are ready when this body runs. Their order matters: the engine needs the
    // folder's path, and the canvas object needs a running engine.
    RendererTest() { canvas.AddComponent<Canvas>(); }

    /// `area` counts from the parent's centre.
    static RawImage& AddImage(Object& parent, const Rect& area, Color color) {
        auto& image = Object::CreateUi("image", &parent).AddComponent<RawImage>();
        image.rect().SetOffsets(area.min(), area.max());
        image.texture = Plain(color);
        return image;
    }
    static Color At(int x, int y) { return Renderer::main().CaptureScreen().GetPixel(x, y); }

    TempFolder resources;
    Engine engine{{.size = PixelSize(100, 100), .resourceFolder = resources.path(), .seed = 1}};
    Object& canvas = Object::CreateUi("canvas");
};

TEST_F(RendererTest, WorldIsDrawnFarToNearUnderTheCanvasWhereTheCameraSaysItIs) {
    auto& camera = Object::Create("camera").AddComponent<Camera>();
    camera.object().SetPosition({0, 0, -10});
    camera.backgroundColor = Color::White();
    // The nearer red sprite is made first, so drawing in the order of creation would hide it under
    // the blue one. Blue is also three times as wide and shows around red.
    for (const auto& [color, z, side] : {std::tuple(kRed, -1, 100), std::tuple(kBlue, 0, 300)}) {
        auto& sprite = Object::Create("sprite").AddComponent<SpriteRenderer>();
        sprite.sprite = {Plain(color, side)};
        sprite.object().SetPosition({2, 3, z});
    }
    for (const bool isOrthographic : {false, true}) {
        camera.orthographic = isOrthographic;
        const Vector3 point = camera.WorldToScreenPoint({2, 3, -1});
        EXPECT_EQ(At(point.x, point.y), kRed);
        // Ten pixels to the left is past the edge of red but still on blue, and the corner (5, 5)
        // is beyond both.
        EXPECT_EQ(At(point.x - 10, point.y), kBlue);
        EXPECT_EQ(At(5, 5), Color::White());
        // The point keeps its depth in z, so the way back to the world gives the place it came
        // from in both projections.
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(point), Vector3(2, 3, -1)), 1e-4);
    }
    // Covers pixels 50 to 100 both ways, so (70, 80) shows the canvas whatever the world has
    // there.
    AddImage(canvas, {0, 0, 50, 50}, Color::Black());
    EXPECT_EQ(At(70, 80), Color::Black());
}

TEST_F(RendererTest, ClipAndGroupAlphaReachTheChildren) {
    Object& holder = Object::CreateUi("holder", &canvas);
    // Twenty units around the centre are pixels 40 to 59. The child fills the screen, yet 59 shows
    // red at half strength over black and 60 shows nothing of it.
    holder.rect()->sizeDelta = {20, 20};
    holder.AddComponent<Clip>();
    holder.AddComponent<CanvasGroup>().alpha = 0.5f;
    AddImage(holder, {-50, -50, 100, 100}, kRed);
    EXPECT_THAT(At(59, 50), LooksLike(Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(At(60, 50), Color::Black());
}

// Each round makes one change, lets the renderer patch the screen, then has the same scene drawn
// from an empty screen and compares the two byte for byte. The 120 rounds give each of the six
// kinds of change 20 turns.
TEST_F(RendererTest, RedrawingOnlyTheDamageGivesTheWholePictureAndAStillOneIsNotDrawn) {
    Random& random = Random::main();
    const auto chance = [&](float most) { return random.Range(0.f, most); };
    std::vector<RawImage*> images;
    // Images with an even number are half transparent, so a patch that drew one twice, or left out
    // what lies beneath, would change the colour. The areas all start at -40 and so overlap.
    for (int i = 0; i < 8; ++i) {
        images.push_back(&AddImage(canvas, {-40, -40, 10 + chance(70), 10 + chance(70)},
                                   {chance(1), chance(1), chance(1), i % 2 ? 1 : 0.5f}));
    }
    for (int round = 0; round < 120; ++round) {
        RawImage& image = *images[random.Range(0, 8)];
        switch (round % 6) {
            case 0:
                image.rect().anchoredPosition = {chance(60) - 30, chance(60) - 30};
                break;
            case 1:
                image.object().SetSiblingIndex(random.Range(0, 8));
                break;
            case 2:
                image.enabled = !image.enabled;
                break;
            case 3:
                image.color.g = chance(1);
                break;
            case 4:
                // Range leaves out its upper end for whole numbers, so this turns the image by 0
                // or 30 degrees.
                image.object().SetLocalRotation({0, 0, 30 * random.Range(0, 2)});
                break;
            default:
                // The texture object stays the same and only its pixels change, so the damage
                // cannot be found by comparing texture pointers.
                image.texture->SetPixels(Plain({chance(1), chance(1), 0, 1})->ReadPixels());
        }
        const Bitmap patched = Renderer::main().CaptureScreen();
        // The capture has already drawn the change, so nothing is left to draw and RenderScreen
        // says so.
        ASSERT_FALSE(Renderer::main().RenderScreen());
        canvas.SetActive(false);
        // The frame without the canvas must really be drawn. Otherwise switching it off and on
        // could cancel out, and the patched picture would be compared with itself.
        Renderer::main().RenderScreen();
        canvas.SetActive(true);
        ASSERT_TRUE(patched.pixels == Renderer::main().CaptureScreen().pixels) << "round " << round;
    }
}

TEST_F(RendererTest, AShrunkenPictureHasNoDarkFringeAndNoShimmer) {
    Bitmap stripes(256, 256);
    // Columns 0, 4, 8 and so on become white and the rest stay transparent. One target pixel
    // covers 256 / 27, about 9.5 columns, which does not fit the stripes and would flicker if only
    // a few were sampled.
    for (int i = 0; i < 256 * 256; i += 4) stripes.SetPixel(i % 256, i / 256, Color::White());
    const TexturePtr small = Texture::CreateTarget(27, 27);
    Renderer::main().Blit(Texture::Create(stripes), small);
    const Bitmap result = small->ReadPixels();
    // A quarter of the columns is opaque, hence alpha 0.25. The colour must stay white: averaging
    // it without regard to alpha would mix in the transparent pixels' black.
    for (int x = 0; x < 27; ++x) EXPECT_THAT(result.GetPixel(x, 9), LooksLike(Color{1, 1, 1, 0.25f}));
}

// As home's buttons share their pictures, at their size on one bar and at less than half on another.
TEST_F(RendererTest, APictureShownAtItsSizeAndSmallInOneFrameIsSharpAtItsSizeAndSmoothWhereSmall) {
    Bitmap stripes(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) stripes.SetPixel(x, y, x % 4 ? Color{0, 0, 0, 1} : Color::White());
    }
    const TexturePtr shared = Texture::Create(std::move(stripes));
    // Begins at pixel 0 at full size, so screen columns match the texture's. The second image
    // begins at pixel 70 and squeezes four columns into each pixel: one white and three black give
    // 0.25.
    AddImage(canvas, {-50, -32, 64, 64}, kRed).texture = shared;
    AddImage(canvas, {20, -8, 16, 16}, kRed).texture = shared;
    const Bitmap screen = Renderer::main().CaptureScreen();
    for (int x = 0; x < 8; ++x)
        EXPECT_THAT(screen.GetPixel(x, 50), LooksLike(x % 4 ? Color{0, 0, 0, 1} : Color::White()));
    // Leaves out the outermost columns, 70 and 85, where the edge may mix with what lies around.
    for (int x = 71; x < 85; ++x) EXPECT_THAT(screen.GetPixel(x, 50), LooksLike(Color{0.25f, 0.25f, 0.25f, 1}));
}

TEST_F(RendererTest, APictureWithLevelsOfItsOwnReadsAsItWasGivenBeforeAndAfterItIsFirstDrawn) {
    const Color given{1, 0, 0, 0.5f};
    RawImage& hidden = AddImage(canvas, {-10, -10, 8, 8}, given);
    // Sixteen pixels shown on eight, so the picture is drawn smaller than it is.
    hidden.texture = Plain(given, 16);
    // Opaque, over the whole screen and added last, so it hides the first image until it is
    // switched off.
    RawImage& cover = AddImage(canvas, {-50, -50, 100, 100}, kBlue);
    Renderer::main().RenderScreen();
    EXPECT_THAT(hidden.texture->ReadPixels().GetPixel(3, 3), LooksLike(given));
    cover.enabled = false;
    Renderer::main().RenderScreen();
    // Colour multiplied by alpha would read as 0.5 red here, far outside the tolerance.
    EXPECT_THAT(hidden.texture->ReadPixels().GetPixel(3, 3), LooksLike(given));
}

TEST_F(RendererTest, MaterialsGetTheirValuesAndAFaultyShaderIsNamed) {
    resources.Write("Shaders/Mix.frag", R"(
        uniform sampler2D _Other;
        uniform float _Share;
        vec4 Shade(vec2 uv) { return mix(Sample(_MainTex, uv), Sample(_Other, uv), _Share); })");
    resources.Write("Shaders/Faulty.frag", "nonsense");
    RawImage& image = AddImage(canvas, {-50, -50, 100, 100}, kRed);
    image.material = Material::Create("Mix");
    image.material->SetTexture("_Other", Plain(kBlue));
    // _Share has not been set and counts as 0, so only the image's own texture shows.
    EXPECT_EQ(At(5, 5), kRed);
    image.material->SetInt("_Share", 1);
    EXPECT_EQ(At(5, 5), kBlue);

    for (const char* shader : {"Faulty", "Missing"}) {
        const LogCapture log;
        image.material = Material::Create(shader);
        // A shader that does not compile and one without a file both leave the image drawn as if
        // it had no material.
        EXPECT_EQ(At(5, 5), kRed);
        EXPECT_THAT(log.text(Log::Level::Error), testing::HasSubstr(shader));
    }
}

TEST(Texture, MayOutliveItsRunAndCountsItsBytesWhileItLives) {
    TexturePtr survivor;
    for (int run = 0; run < 2; ++run) {
        const Engine engine({});
        // In the second run this assignment releases a texture made under the first engine, which
        // is already gone.
        survivor = Plain(kRed, 10);
        // A first Blit before counting, so that whatever the renderer makes once and keeps is
        // already in `before`.
        Renderer::main().Blit(survivor, Texture::CreateTarget(4, 4));
        EXPECT_EQ(survivor->ReadPixels().GetPixel(9, 9), kRed);
        const size_t before = Texture::bytesInUse();
        // The large target lives only until the end of this statement, so its bytes must be gone
        // from the count again.
        Renderer::main().Blit(survivor, Texture::CreateTarget(400, 400));
        EXPECT_EQ(Texture::bytesInUse(), before);
        // The survivor alone takes 10 x 10 pixels of 4 bytes.
        EXPECT_GE(before, 400u);
    }
}

}  // namespace
}  // namespace pintu
