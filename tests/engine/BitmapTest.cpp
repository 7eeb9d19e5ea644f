/*
 * Sends small pictures through the PNG, JPEG and SVG code and checks size, orientation, alpha and
 * how damaged input is refused. Marked() supplies a picture whose one white corner shows which way
 * up a result is. Rows count from the bottom, so the highest y is the top row, and the expected
 * coordinates below depend on that.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"

namespace pintu {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

/// Black, with a white square in the top-left corner.
Bitmap Marked() {
    Bitmap bitmap(32, 16, PixelFormat::RGB24);
    // Rows 8 to 15 are the upper half.
    for (int y = 8; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) bitmap.SetPixel(x, y, Color::White());
    }
    return bitmap;
}

TEST(Bitmap, PngKeepsPixelsAndTellsAlphaApart) {
    Bitmap translucent = Marked().Converted(PixelFormat::RGBA32);
    translucent.SetPixel(3, 1, {1, 0.2f, 0, 0.4f});
    // PNG loses nothing, so the bytes can be compared exactly. The opaque picture must come back
    // as RGB24 and the one with alpha as RGBA32.
    for (const Bitmap& bitmap : {Marked(), translucent}) {
        const auto decoded = DecodePicture(EncodePng(bitmap), "test");
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->format, bitmap.format);
        EXPECT_EQ(decoded->pixels, bitmap.pixels);
    }
}

TEST(Bitmap, PhotosComeOutUpright) {
    // Where the stored top-left corner belongs, for orientations 1 to 8: {is right, is top}.
    const std::pair<bool, bool> corners[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
    // A char, because + then appends it to the Exif data as a single byte.
    for (char orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(static_cast<int>(orientation));
        // The s suffix keeps the zero bytes, at which a plain literal would end. The length 0x22,
        // 34, counts its own two bytes and the 32 that follow, so it must change with the data.
        const Bytes exif = "\xFF\xE1\0\x22"s + "Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0"s +
                           orientation + Bytes(6, '\0');
        const Bytes plain = EncodeJpeg(Marked());
        ASSERT_EQ(plain.substr(0, 4), "\xFF\xD8\xFF\xE0");
        // First, or after the segment that the encoder writes first, as cameras and editors place it.
        const size_t afterFirst = 4 + (static_cast<uint8_t>(plain[4]) << 8 | static_cast<uint8_t>(plain[5]));
        for (const size_t at : {size_t{2}, afterFirst}) {
            const auto photo = DecodePicture(Bytes(plain).insert(at, exif), "photo");
            ASSERT_TRUE(photo);
            // Orientations 5 to 8 lie on their side, so width and height change places.
            EXPECT_EQ(photo->width, orientation < 5 ? 32 : 16) << at;
            const auto [isRight, isTop] = corners[orientation - 1];
            // Looks a few pixels in from the corner, well inside the white square: (2, 13) for
            // orientation 1, (13, 29) for 6. JPEG is lossy, hence 0.9 and not 1.
            EXPECT_GT(photo->GetPixel(isRight ? photo->width - 3 : 2, isTop ? photo->height - 3 : 2).r, 0.9f) << at;
        }
    }
}

TEST(Bitmap, LargePicturesAreScaledDownAndJpegShowsWhiteForClear) {
    for (const Bytes& file : {EncodeJpeg(Bitmap(400, 100)), EncodePng(Bitmap(400, 100))}) {
        // The longer side is brought to 60 and the other follows: 100 * 60 / 400 = 15.
        const auto small = DecodePicture(file, "large", 60);
        ASSERT_TRUE(small);
        EXPECT_EQ(PixelSize(small->width, small->height), PixelSize(60, 15));
    }
    EXPECT_EQ(DecodePicture(EncodeJpeg(Bitmap(8, 8)), "clear")->GetPixel(1, 1), Color::White());
}

TEST(Bitmap, DamagedPicturesAreRefusedByName) {
    const Bytes png = EncodePng(Marked()), jpeg = EncodeJpeg(Marked());
    Bytes absurd = jpeg;
    // Five bytes after the start of the frame header come height and width, two bytes each. Both
    // become 0xF001, 61441, far more than the data holds.
    absurd.replace(absurd.find("\xFF\xC0") + 5, 4, "\xF0\x01\xF0\x01");
    for (const Bytes& file :
         {""s, "text"s, png.substr(0, 50), jpeg.substr(0, 30), jpeg.substr(0, jpeg.size() - 6), absurd}) {
        const LogCapture log;
        EXPECT_FALSE(DecodePicture(file, "broken.png"));
        EXPECT_THAT(log.text(Log::Level::Error), HasSubstr("broken.png"));
    }
    // The last one is well formed and must be refused for its width alone.
    for (const char* svg : {"", "<svg", "<svg xmlns='http://www.w3.org/2000/svg' width='900000' height='9'/>"}) {
        const LogCapture log;
        EXPECT_FALSE(RasterizeSvg(svg, "broken.svg"));
        EXPECT_THAT(log.text(Log::Level::Error), HasSubstr("broken.svg"));
    }
}

TEST(Bitmap, SvgIsUprightWithStraightAlpha) {
    // At a scale of 2 the picture is 8 by 8, with red in its upper half: y 7 is red and y 0 clear.
    // With straight alpha the red stays 1 at half opacity; premultiplied it would be about 0.5.
    const auto bitmap = RasterizeSvg(
        "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'><rect width='4' height='2' fill='red' "
        "opacity='.5'/></svg>",
        "test", 2);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->GetPixel(7, 7), (Color{1, 0, 0, 128 / 255.f}));
    EXPECT_EQ(bitmap->GetPixel(7, 0).a, 0);
}

TEST(Bitmap, CroppingPastTheEdgeIsClear) {
    // Converted first, since RGB24 has no way to say clear. The crop starts at (-2, 14), so its
    // (2, 1) is the picture's white (0, 15), while (1, 1) falls left of the edge at x -1 and (2,
    // 2) above the top at y 16.
    const Bitmap crop = Marked().Converted(PixelFormat::RGBA32).Cropped(-2, 14, 4, 4);
    EXPECT_EQ(crop.GetPixel(2, 1), Color::White());
    EXPECT_EQ(crop.GetPixel(1, 1), Color::Clear());
    EXPECT_EQ(crop.GetPixel(2, 2), Color::Clear());
}

}  // namespace
}  // namespace pintu
