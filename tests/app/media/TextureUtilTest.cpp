/*
 * Tests the media helpers on small textures whose pixels can be worked out by hand, then the
 * caches and sound playback in a running game. Pictures are made in memory, passed through one
 * helper and read back pixel by pixel or measured. The tests that save or cache pictures go
 * through real files. The last test serves a sound over loopback and tells by the time of the end
 * callback whether it was played.
 */
#include "app/AppFolders.h"
#include "app/AudioCache.h"
#include "app/AudioPlay.h"
#include "app/MusicBgPlay.h"
#include "app/PrefabCache.h"
#include "app/TextureCache.h"
#include "app/media/LoadTexture.h"
#include "app/media/PhotoTool.h"
#include "app/media/PlanarPicture.h"
#include "app/media/TextureThread.h"
#include "app/media/TextureUtil.h"
#include "app/util/SpriteUtil.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "services/LoopbackServices.h"
#include "support/GameTest.h"

namespace pintu {
namespace {

class Media : public GameTest {
protected:
    void SetUp() override { StartBare(); }

    static TexturePtr Filled(int width, int height, Color color) {
        Bitmap bitmap(width, height);
        for (int i = 0; i < width * height; ++i) bitmap.SetPixel(i % width, i / width, color);
        return Texture::Create(bitmap);
    }
    std::string File(const char* name) const { return folder.path() / name; }
};

TEST_F(Media, SavesJpegOnlyForLowerCaseJpgAndReportsAFailedWrite) {
    // The format found on loading shows how the file was saved: JPEG comes back without alpha as
    // RGB24, while the other two names keep an alpha channel.
    const TexturePtr picture = Filled(6, 4, {1, 0, 0, 0.5f});
    for (const auto& [name, format] :
         {std::pair("a.jpg", PixelFormat::RGB24), {"a.JPG", PixelFormat::RGBA32}, {"a", PixelFormat::RGBA32}}) {
        ASSERT_TRUE(TextureUtil::SaveTextureToFile(picture, File(name)));
        EXPECT_EQ(LoadTexture::LoadFileAuto(File(name))->format(), format) << name;
    }
    // The parent of this path is a plain file, so the write cannot succeed.
    EXPECT_FALSE(TextureUtil::SaveTextureToFile(picture, File("a.jpg/below-a-file.png")));
    EXPECT_FALSE(TextureUtil::SaveTextureToFile(nullptr, File("a.jpg")));
    // The save without a picture above named the same file, which must still load.
    EXPECT_TRUE(LoadTexture::LoadFromFile(File("a.jpg")));
}

TEST_F(Media, RefusesWhatMakesNoTexture) {
    EXPECT_TRUE(LoadTexture::LoadFromRGBData(Bytes(16, 'x'), 2, 2));
    EXPECT_FALSE(LoadTexture::LoadFromRGBData(Bytes(15, 'x'), 2, 2));
    // 65536 * 65536 * 4 is 2 to the power of 34, which wraps to 0 in 32 bits. A size check in 32
    // bits would therefore accept these 16 bytes.
    EXPECT_FALSE(LoadTexture::LoadFromRGBData(Bytes(16, 'x'), 65536, 65536));
    EXPECT_FALSE(TextureUtil::ConvertSize(Filled(2, 2, {}), 0, 5));
}

TEST_F(Media, CutsMeasuresAndRoundsTextures) {
    Bitmap bitmap(100, 100);
    bitmap.SetPixel(3, 90, {});
    bitmap.SetPixel(8, 99, {});
    // An alpha of 0.9 is not counted as filled, so this pixel must not widen the rectangle.
    bitmap.SetPixel(50, 50, {1, 1, 1, 0.9f});
    const TexturePtr dots = Texture::Create(bitmap);
    // Width and height are distances between the outermost pixels, not counts: 8 - 3 = 5 and 99 -
    // 90 = 9.
    EXPECT_EQ(TextureUtil::GetRectNotAlpha(dots), (Rect{3, 90, 5, 9}));
    // The cut starts at y = 0 but brings rows 90 to 99, so with true the rectangle is measured
    // from the opposite edge.
    EXPECT_EQ(TextureUtil::GetRectNotAlpha(TextureUtil::GetSubTexture(dots, {0, 0, 10, 10}, true)), (Rect{3, 0, 5, 9}));
    EXPECT_EQ(TextureUtil::GetRectNotAlpha(TextureUtil::ConvertJpg2AlphaPng(dots)), (Rect{0, 0, 99, 99}));

    const Bitmap round = TextureUtil::RoundRectTexture(Filled(100, 60, {}), 0.2f)->ReadPixels();
    // The points fit a radius of 20, a fifth of the width: (4, 4) lies about 22.6 from the
    // corner's centre (20, 20) and is cleared, (7, 7) about 18.4 and stays. A fifth of the height,
    // 12, would keep (4, 4) as well.
    for (const auto& [x, y, alpha] : {std::tuple(4, 4, 0), {95, 55, 0}, {7, 7, 1}, {0, 30, 1}, {50, 59, 1}}) {
        EXPECT_EQ(round.GetPixel(x, y).a, alpha) << x << "," << y;
    }
    EXPECT_EQ(TextureUtil::RoundRectTexture(Filled(4, 4, {}), 0)->ReadPixels().GetPixel(0, 0).a, 1);
}

TEST_F(Media, APlanarPictureDrawsItsColoursInAQuarterOfTheirBytes) {
    // Odd sides, a smooth sky over four flat colours that meet at sharp edges.
    Bitmap picture(63, 47, PixelFormat::RGB24);
    const Color flat[] = {{0.9f, 0.1f, 0.1f, 1}, {0.1f, 0.8f, 0.2f, 1}, {0.1f, 0.2f, 0.9f, 1}, {1, 1, 1, 1}};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Color sky{0.4f + x / 200.f, 0.7f, 0.9f - y / 200.f, 1};
            picture.SetPixel(x, y, y < 24 ? sky : flat[x / 16]);
        }
    }
    const size_t before = Texture::bytesInUse();
    const PlanarPicture::Parts parts = PlanarPicture::Split(picture);
    // One byte of brightness for each of the 2961 pixels, and two colour planes of 32 by 24, the
    // halves of 63 and 47 rounded up: 2961 + 1536 = 4497 bytes.
    EXPECT_EQ(Texture::bytesInUse() - before, 63 * 47 + 2 * 32 * 24);
    ASSERT_EQ(parts.brightness->size(), Vector2(63, 47));

    const TexturePtr drawn = Texture::CreateTarget(63, 47);
    // The brightness alone is grey; the material that Split returns with it puts the colours back
    // in while drawing.
    Renderer::main().Blit(parts.brightness, drawn, parts.material.get());
    const Bitmap result = drawn->ReadPixels();
    double error = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Color want = picture.GetPixel(x, y), got = result.GetPixel(x, y);
            const float worst =
                std::max({std::abs(got.r - want.r), std::abs(got.g - want.g), std::abs(got.b - want.b)});
            error += worst;
            EXPECT_EQ(got.a, 1);
            // Colour is kept at half size, so only a pixel beside another colour may stray.
            const bool isBesideAnother = (y == 23 || y == 24) || (y > 24 && x % 16 >= 15) || (y > 24 && x % 16 == 0);
            if (!isBesideAnother) {
                ASSERT_LT(worst, 3 / 255.f) << x << ", " << y;
            }
        }
    }
    // The mean also covers the pixels at the edges, which the strict limit above leaves out, so
    // they cannot stray far in great number.
    EXPECT_LT(error / (63 * 47), 6 / 255.f);

    RawImage& image = Object::CreateUi("image", &Driver::Get("Canvas")).AddComponent<RawImage>();
    EXPECT_FALSE(PlanarPicture::Show(image, "no/such/picture.jpg"));
    EXPECT_EQ(image.texture, nullptr);
    EXPECT_EQ(PlanarPicture::Split(Bitmap(0, 0, PixelFormat::RGB24)).brightness, nullptr);
}

TEST_F(Media, OnlyACentredViewTakesItsPicturesSize) {
    Image& image = Object::CreateUi("image", &Driver::Get("Canvas")).AddComponent<Image>();
    TextureUtil::UpdateImageTexture(image, Filled(30, 20, {}), true);
    EXPECT_EQ(image.rect().size(), Vector2(30, 20));
    // Once the view is stretched its frame belongs to its parent, and a new picture must not
    // resize it.
    image.rect().Stretch();
    const Rect stretched = image.rect().frame();
    TextureUtil::UpdateImageTexture(image, Filled(8, 8, {}), true);
    // A path that loads nothing leaves the earlier sprite in place, hence the width of 8 below.
    TextureUtil::UpdateImageTexture(image, "no/such/picture", true);
    EXPECT_EQ(image.rect().frame(), stretched);
    EXPECT_EQ(image.sprite.texture->width(), 8);
}

TEST_F(Media, PhotographsOneObjectAndDecodesOnAThread) {
    Object& subject = SpriteUtil::CreateSpriteObj("subject", nullptr, {Filled(40, 20, {1, 0, 0, 1})});
    subject.SetPosition({7, 3, 0});
    // Larger than the subject and at the same spot in x and y, so it would show in the photo if
    // other objects were drawn too.
    SpriteUtil::CreateSpriteObj("bystander", nullptr, {Filled(90, 90, {})}).SetPosition({7, 3, -1});
    const Bitmap photo = PhotoTool::TakePhotoTexture2D(&subject)->ReadPixels();
    // The subject is twice as wide as it is high, and fills half the photo's width.
    for (const auto& [x, y, color] : {std::tuple(130, 250, Color{1, 0, 0, 1}),
                                      {370, 205, Color{1, 0, 0, 1}},
                                      {120, 250, Color::Black()},
                                      {250, 180, Color::Black()},
                                      {250, 320, Color::Black()}}) {
        EXPECT_EQ(photo.GetPixel(x, y), color) << x << ", " << y;
    }
    // Taking the photo must not leave the subject on a layer of its own.
    EXPECT_EQ(subject.layer, "");
    const files::Path saved = AppFolders::main().data / "Screenshot.png";

    std::promise<Bytes> decoded;
    TextureThread::main().LoadTexThread(*files::Read(saved),
                                        [&](Bytes pixels, int, int) { decoded.set_value(std::move(pixels)); });
    // Waiting here blocks the test's thread and no frame is stepped, so the callback has to come
    // from another thread or the test would never end.
    EXPECT_TRUE(decoded.get_future().get() == Bytes(photo.pixels.begin(), photo.pixels.end()));
}

TEST_F(Media, CachesShareAnEntryPerThingAndRememberNoMiss) {
    const PrefabPtr button = PrefabCache::main().Load("Prefab/UIKit/UIButton.prefab");
    ASSERT_TRUE(button);
    EXPECT_EQ(button, PrefabCache::main().LoadByKey("UIButton"));
    EXPECT_FALSE(PrefabCache::main().LoadByKey<AudioPlay>("UIButton"));
    const AudioClipPtr click = AudioCache::main().Load("AppCommon/Audio/BtnClick.ogg");
    ASSERT_TRUE(click);
    EXPECT_EQ(click, AudioCache::main().Load("AppCommon/Audio/BtnClick"));

    TextureCache& textures = TextureCache::main();
    const std::string late = File("late.png");
    // A miss must not be remembered: the file is written only afterwards, and the same path has to
    // load then.
    EXPECT_FALSE(textures.Load(late));
    TextureUtil::SaveTextureToFile(Filled(2, 2, {}), late);
    // With false the cache is bypassed and each call makes a new texture. Both are alive during
    // the comparison, so their addresses must differ.
    EXPECT_NE(textures.Load(late, false), textures.Load(late, false));
    EXPECT_FALSE(textures.IsInCache(late));
    EXPECT_EQ(textures.Load(late), textures.Load(late));
}

TEST_F(Media, EachSwitchGatesItsOwnSound) {
    LoopbackServices services;
    services.Answer("/word",
                    {*Resources::main().Read("AppCommon/Audio/success-1", Resources::Kind::Sound), "audio/ogg"});
    // A sound that plays has not ended after a tenth of a second, while one that is refused or
    // missing has. The long wait lets the callback fire before the local it writes to goes away.
    const auto isHeard = [&](const std::string& path) {
        bool hasEnded = false;
        AudioPlay::main()->PlayUrl(services.url() + path, {*AudioPlay::main(), [&] { hasEnded = true; }});
        game->Wait(0.1);
        const bool wasPlaying = !hasEnded;
        game->Wait(5);
        EXPECT_TRUE(hasEnded);
        return wasPlaying;
    };
    EXPECT_TRUE(isHeard("/word"));
    EXPECT_FALSE(isHeard("/nothing"));
    AudioPlay::SetOn(false);
    EXPECT_FALSE(isHeard("/word"));
    // Switching the sounds off leaves the background music running.
    EXPECT_TRUE(MusicBgPlay::main()->isPlaying());

    MusicBgPlay::SetOn(false);
    EXPECT_FALSE(MusicBgPlay::main()->isPlaying());
    // The switch is stored, so the music stays silent after a restart.
    StartBare();
    EXPECT_FALSE(MusicBgPlay::main()->isPlaying());
}

}  // namespace
}  // namespace pintu
