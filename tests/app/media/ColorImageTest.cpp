/*
 * Edits pixels through ColorImage and compares them with the texture it was given. Edits stay in
 * the image until UpdateTexture uploads them, and fills spread up to a border colour.
 */
#include <gtest/gtest.h>

#include "app/media/ColorImage.h"
#include "engine/Engine.h"

namespace pintu {
namespace {

constexpr Color kRed{1, 0, 0, 1};

class ColorImageTest : public testing::Test {
protected:
    Engine engine{EngineOptions{}};
    ColorImage image;
};

TEST_F(ColorImageTest, EditsShowOnlyOnceUploadedAndCanBeUndone) {
    const TexturePtr texture = Texture::Create(Bitmap(2, 1, PixelFormat::RGB24));
    image.Init(texture);
    // Position 0.9 falls in pixel 0. Channels are cut down, not rounded: 0.5 * 255 = 127.5 becomes
    // 127. RGB24 stores no alpha, so the 0.2 is lost and 1 is read back.
    image.SetImageColor({0.9f, 0}, {1, 0.5f, 0.999f, 0.2f});
    // The position 1e20 does not fit an int, so the range must be checked before the conversion.
    for (const Vector2 outside : {Vector2(2, 0), Vector2(-1, 0), Vector2(0, 1), Vector2(1e20f, 0)}) {
        image.SetImageColor(outside, kRed);
        EXPECT_EQ(image.GetImageColor(outside), Color::Clear());
    }
    EXPECT_EQ(image.GetImageColor({0, 0}).a, 1);
    EXPECT_EQ(texture->ReadPixels().pixels, std::vector<uint8_t>(6));

    image.UpdateTexture();
    EXPECT_EQ(texture->ReadPixels().pixels, (std::vector<uint8_t>{255, 127, 254, 0, 0, 0}));
    image.RestoreOrigin();
    EXPECT_EQ(image.GetImageColor({0, 0}), Color::Black());
}

TEST_F(ColorImageTest, HalfAlphaReadsAsOpaque) {
    Bitmap bitmap(2, 1);
    bitmap.pixels = {0, 0, 0, 128, 0, 0, 0, 127};
    image.Init(Texture::Create(bitmap));
    EXPECT_EQ(image.GetImageColor({0, 0}).a, 1);
    EXPECT_FLOAT_EQ(image.GetImageColorOrigin({0, 0}).a, 128 / 255.f);
    EXPECT_FLOAT_EQ(image.GetImageColor({1, 0}).a, 127 / 255.f);
}

TEST_F(ColorImageTest, FillsExactlyWhatTheBorderEncloses) {
    const std::string rows[] = {"         ", " ####### ", " #..#..# ", " #.##.## ", " #.....# ", " ####### "};
    Bitmap bitmap(9, 6);
    for (int i = 0; i < 54; ++i) bitmap.SetPixel(i % 9, i / 9, rows[i / 9][i % 9] == '#' ? kRed : Color::White());
    image.Init(Texture::Create(bitmap));

    // 0.3 * 255 is 76.5, so the stored byte never reads back as this colour. A fill that knew its
    // own pixels by comparing them with it would not recognise them.
    const Color inexact{0.3f, 0, 0, 0.7f};
    image.RunFillColor({-5, 2}, inexact, kRed);
    EXPECT_TRUE(image.fillRect().empty());
    image.RunFillColor({3, 2}, inexact, kRed);
    EXPECT_EQ(image.fillRect(), (Rect{2, 2, 5, 3}));
    for (int i = 0; i < 54; ++i) {
        EXPECT_EQ(image.GetImageColor({i % 9, i / 9}).r < 0.5f, rows[i / 9][i % 9] == '.') << i;
    }
}

}  // namespace
}  // namespace pintu
