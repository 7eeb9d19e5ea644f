#include <gmock/gmock.h>
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stop_token>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "support/PictureFiles.h"
#include "support/TempFolder.h"

namespace pintu {
namespace {

using pictures::JpegColours;
using pictures::JpegKind;
using pictures::PngKind;
using pictures::Rgba;
using testing::HasSubstr;
using testing::Not;

constexpr Rgba kRed{220, 30, 30, 255}, kGreen{30, 200, 60, 255}, kBlue{40, 60, 210, 255}, kGrey{128, 128, 128, 255};
constexpr Rgba kFaintOrange{250, 150, 20, 100};

/// Four flat quarters: red and green above, blue and a fourth below, so that every side and corner can be told apart.
pictures::Paint Quarters(int width, int height, Rgba fourth = kGrey) {
    return [=](int x, int y) {
        const bool isRight = x >= width / 2, isLow = y >= height / 2;
        return isLow ? (isRight ? fourth : kBlue) : (isRight ? kGreen : kRed);
    };
}

/// A colour as a grey file of that depth stores the red, and as it reads back.
Rgba AsGrey(Rgba color, int bits) {
    const int most = (1 << std::min(bits, 8)) - 1, stored = (color[0] * most + 127) / 255;
    const auto grey = static_cast<uint8_t>(stored * 255 / most);
    return {grey, grey, grey, color[3]};
}

struct Case {
    std::string name;
    Bytes file;
    PixelSize size;
    bool hasAlpha = false;
    /// Of a grey file; 0 for colour.
    int greyBits = 0;
    /// Allowed per channel, for the lossy files.
    int tolerance = 0;
    int largestSide = Bitmap::kLargestSide;
    Rgba fourth = kGrey;
};

Bytes Png(int width, int height, PngKind kind, Rgba fourth = kGrey) {
    return pictures::WritePng(width, height, kind, Quarters(width, height, fourth));
}

Bytes Jpeg(int width, int height, JpegColours colours, JpegKind kind = {}) {
    return pictures::WriteJpeg(width, height, colours, Quarters(width, height), kind);
}

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

/// Decodes `bytes` as a picked photo is, from a file as it is read, and checks that decoding them from memory, as the
/// game's own pictures are, gives the same. What the file's decode logs is the caller's to see.
std::optional<Bitmap> Decode(const Bytes& bytes, std::string_view source, int largestSide = Bitmap::kLargestSide) {
    std::optional<Bitmap> fromMemory;
    {
        const LogCapture quiet;
        fromMemory = DecodePicture(bytes, source, largestSide);
    }
    const TempFolder folder;
    const File file(std::fopen(folder.Write("photo", bytes).c_str(), "rb"), std::fclose);
    std::optional<Bitmap> fromFile = DecodePictureFile(file.get(), source, largestSide);
    EXPECT_EQ(fromFile.has_value(), fromMemory.has_value()) << "from the file and from memory";
    if (fromFile && fromMemory) {
        EXPECT_EQ(PixelSize(fromFile->width, fromFile->height), PixelSize(fromMemory->width, fromMemory->height));
        EXPECT_TRUE(fromFile->pixels == fromMemory->pixels) << "from the file and from memory";
    }
    return fromFile;
}

TEST(PictureDecode, EveryKindOfPhotoGivesItsColours) {
    const Case cases[] = {
        {"plain CMYK JPEG", Jpeg(32, 16, JpegColours::Cmyk), {32, 16}, false, 0, 6},
        {"inverted CMYK JPEG", Jpeg(32, 16, JpegColours::InvertedCmyk), {32, 16}, false, 0, 6},
        {"YCCK JPEG", Jpeg(32, 16, JpegColours::InvertedYcck), {32, 16}, false, 0, 6},
        {"large CMYK JPEG", Jpeg(400, 100, JpegColours::InvertedCmyk), {60, 15}, false, 0, 8, 60},
        {"progressive JPEG", Jpeg(48, 32, JpegColours::Rgb, {JpegKind::Scans::Progressive}), {48, 32}, false, 0, 6},
        {"progressive JPEG with its colour halved",
         Jpeg(48, 32, JpegColours::Rgb, {JpegKind::Scans::Progressive, true}),
         {48, 32},
         false,
         0,
         8},
        {"JPEG of one scan a component, shrunk",
         Jpeg(480, 320, JpegColours::Rgb, {JpegKind::Scans::OnePerComponent}),
         {60, 40},
         false,
         0,
         6,
         60},
        {"progressive CMYK JPEG",
         Jpeg(32, 16, JpegColours::InvertedCmyk, {JpegKind::Scans::Progressive}),
         {32, 16},
         false,
         0,
         8},
        {"huge PNG", Png(9001, 600, {PNG_COLOR_TYPE_RGB}), {4096, 273}},
        {"huge RGBA PNG",
         Png(5000, 300, {PNG_COLOR_TYPE_RGBA}, kFaintOrange),
         {4096, 246},
         true,
         0,
         0,
         Bitmap::kLargestSide,
         kFaintOrange},
        {"palette PNG", Png(16, 12, {PNG_COLOR_TYPE_PALETTE}), {16, 12}},
        {"palette PNG with alpha",
         Png(16, 12, {PNG_COLOR_TYPE_PALETTE, 4}, kFaintOrange),
         {16, 12},
         true,
         0,
         0,
         Bitmap::kLargestSide,
         kFaintOrange},
        {"grey PNG", Png(16, 12, {PNG_COLOR_TYPE_GRAY}), {16, 12}, false, 8},
        {"2-bit grey PNG", Png(16, 12, {PNG_COLOR_TYPE_GRAY, 2}), {16, 12}, false, 2},
        {"16-bit grey PNG with alpha",
         Png(16, 12, {PNG_COLOR_TYPE_GRAY_ALPHA, 16}, kFaintOrange),
         {16, 12},
         true,
         16,
         0,
         Bitmap::kLargestSide,
         kFaintOrange},
        {"16-bit PNG", Png(16, 12, {PNG_COLOR_TYPE_RGB, 16}), {16, 12}},
        {"16-bit RGBA PNG",
         Png(16, 12, {PNG_COLOR_TYPE_RGBA, 16}, kFaintOrange),
         {16, 12},
         true,
         0,
         0,
         Bitmap::kLargestSide,
         kFaintOrange},
        {"interlaced PNG", Png(16, 12, {PNG_COLOR_TYPE_RGB, 8, true}), {16, 12}},
        {"interlaced palette PNG, shrunk", Png(300, 100, {PNG_COLOR_TYPE_PALETTE, 8, true}), {60, 20}, false, 0, 0, 60},
        {"JPEG with restart markers", Jpeg(48, 32, JpegColours::Rgb, {.restartRows = 1}), {48, 32}, false, 0, 6},
        // Metadata that the readers pass over, however much of it there is; the photo benchmark holds larger ones.
        {"JPEG after 500 APP1 segments of 60 kB",
         pictures::WithJpegSegments(Jpeg(32, 16, JpegColours::Rgb), 0xE1,
                                    Bytes("http://ns.adobe.com/xap/1.0/\0", 29) + Bytes(60'000, ' '), 500),
         {32, 16},
         false,
         0,
         6},
        {"PNG after 1500 text chunks of 20 kB",
         pictures::WithPngChunks(Png(32, 16, {PNG_COLOR_TYPE_RGB}), "tEXt", Bytes("Comment\0", 8) + Bytes(20'000, 'x'),
                                 1500),
         {32, 16}},
        {"PNG after compressed and international text",
         pictures::WithPngChunks(pictures::WithPngChunks(Png(32, 16, {PNG_COLOR_TYPE_RGB}), "zTXt",
                                                         Bytes("Comment\0\0\x78\x9c\x03\0\0\0\0\x01", 17)),
                                 "iTXt", Bytes("Comment\0\0\0\0\0", 12)),
         {32, 16}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const LogCapture log;
        const auto picture = Decode(test.file, test.name, test.largestSide);
        ASSERT_TRUE(picture) << log.text(Log::Level::Error);
        EXPECT_EQ(PixelSize(picture->width, picture->height), test.size);
        EXPECT_EQ(picture->format, test.hasAlpha ? PixelFormat::RGBA32 : PixelFormat::RGB24);
        // The middle of each quarter, counted from the top left as the files are.
        const Rgba colours[] = {kRed, kGreen, kBlue, test.fourth};
        for (int quarter = 0; quarter < 4; ++quarter) {
            SCOPED_TRACE(quarter);
            const int x = picture->width * (quarter % 2 ? 3 : 1) / 4, y = picture->height * (quarter / 2 ? 3 : 1) / 4;
            const Color color = picture->GetPixel(x, picture->height - 1 - y);
            const Rgba wanted = test.greyBits ? AsGrey(colours[quarter], test.greyBits) : colours[quarter];
            const float got[] = {color.r, color.g, color.b, color.a};
            for (int part = 0; part < 4; ++part) {
                EXPECT_NEAR(got[part] * 255, wanted[part], test.tolerance + 0.01) << "channel " << part;
            }
        }
    }
}

TEST(PictureDecode, AShrunkPngTakesNoColourFromClearPixels) {
    // Red up to an odd column, then clear green: the made pixel at the edge covers one of each.
    const Bytes file = pictures::WritePng(8192, 40, {PNG_COLOR_TYPE_RGBA}, [](int x, int) {
        return x <= 4096 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 0};
    });
    const auto picture = Decode(file, "edge");
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, 4096);
    EXPECT_EQ(picture->GetPixel(2047, 5), (Color{1, 0, 0, 1}));
    EXPECT_EQ(picture->GetPixel(2048, 5), (Color{1, 0, 0, 128 / 255.f}));
    EXPECT_EQ(picture->GetPixel(2049, 5).a, 0);
}

/// The file's size, as its header claims it, with the header's checksum made right.
Bytes ClaimingSize(Bytes png, uint32_t width, uint32_t height) {
    for (int part = 0; part < 4; ++part) {
        png[16 + part] = static_cast<char>(width >> (24 - 8 * part));
        png[20 + part] = static_cast<char>(height >> (24 - 8 * part));
    }
    uint32_t sum = 0xFFFFFFFF;
    for (int at = 12; at < 29; ++at) {
        sum ^= static_cast<uint8_t>(png[at]);
        for (int bit = 0; bit < 8; ++bit) sum = (sum >> 1) ^ (0xEDB88320 & (0 - (sum & 1)));
    }
    sum = ~sum;
    for (int part = 0; part < 4; ++part) png[29 + part] = static_cast<char>(sum >> (24 - 8 * part));
    return png;
}

TEST(PictureDecode, PngsThatCannotBeReadInBoundedMemoryOrAtAllAreRefusedByName) {
    const Bytes interlaced = Png(16, 12, {PNG_COLOR_TYPE_RGB, 8, true});
    const Bytes plain = Png(64, 64, {PNG_COLOR_TYPE_RGB});
    const std::pair<Bytes, std::string> cases[] = {
        {ClaimingSize(interlaced, 4097, 4096), "interlaced"},
        {ClaimingSize(plain, 64, 65), "image data"},
        {plain.substr(0, plain.size() - 20), "cut short"},
    };
    ASSERT_TRUE(Decode(ClaimingSize(interlaced, 16, 12), "the same, unchanged"));
    for (const auto& [file, reason] : cases) {
        SCOPED_TRACE(reason);
        const LogCapture log;
        EXPECT_FALSE(Decode(file, "album.png"));
        EXPECT_THAT(log.text(Log::Level::Error), HasSubstr("album.png"));
        EXPECT_THAT(log.text(Log::Level::Error), HasSubstr(reason));
    }
}

TEST(PictureDecode, APhoneTakesNoPhotoTooLargeToPlay) {
    // The high-resolution mode of current phones: colour at half resolution, as they save it.
    constexpr int kWidth = 16320, kHeight = 12240;
    const Bytes photo = pictures::WriteJpeg(kWidth, kHeight, JpegColours::Rgb, pictures::Gradient(kWidth, kHeight),
                                            {.isSubsampled = true, .quality = 80});
    const LogCapture log;
    const auto picture = Decode(photo, "phone.jpg");
    ASSERT_TRUE(picture) << log.text(Log::Level::Error);
    EXPECT_EQ(PixelSize(picture->width, picture->height), PixelSize(4096, 3072));
    const Color corner = picture->GetPixel(picture->width - 1, 0);  // the bottom right
    EXPECT_NEAR(corner.r * 255, 255, 3);
    EXPECT_NEAR(corner.g * 255, 255, 3);
    EXPECT_NEAR(corner.b * 255, 200, 3);
}

TEST(PictureDecode, JpegsThatWouldHoldTooMuchWhileTheyDecodeAreRefusedFromTheirHeader) {
    const Bytes progressive = Jpeg(64, 48, JpegColours::Rgb, {JpegKind::Scans::Progressive});
    const Bytes halved = Jpeg(64, 48, JpegColours::Rgb, {JpegKind::Scans::Progressive, true});
    const Bytes separate = Jpeg(64, 48, JpegColours::Rgb, {JpegKind::Scans::OnePerComponent});
    const Bytes baseline = Jpeg(64, 48, JpegColours::Rgb, {.isSubsampled = true});
    struct Refused {
        std::string name;
        Bytes file;
        std::string reason;
    };
    const Refused cases[] = {
        // Two bytes a sample, for the whole picture: 48 MP at full resolution in all three components holds 288 MB,
        // 108 MP with its colour halved 324 MB.
        {"progressive, 8000 x 6000", pictures::ClaimingJpegSize(progressive, 8000, 6000), "would hold 288 MB"},
        {"progressive with its colour halved, 12000 x 9000", pictures::ClaimingJpegSize(halved, 12000, 9000),
         "would hold 324 MB"},
        {"one scan a component, 8000 x 6000", pictures::ClaimingJpegSize(separate, 8000, 6000), "would hold 288 MB"},
        {"more pixels than a decode can take in time", pictures::ClaimingJpegSize(baseline, 20000, 20000),
         "claims to be 20000 x 20000"},
    };
    for (const Refused& test : cases) {
        SCOPED_TRACE(test.name);
        const LogCapture log;
        EXPECT_FALSE(Decode(test.file, "album.jpg"));
        EXPECT_THAT(log.text(Log::Level::Error), HasSubstr("album.jpg"));
        EXPECT_THAT(log.text(Log::Level::Error), HasSubstr(test.reason));
        auto refusal = PictureRefusal::Unreadable;
        EXPECT_FALSE(DecodePicture(test.file, "album.jpg", Bitmap::kLargestSide, &refusal));
        EXPECT_EQ(refusal, PictureRefusal::TooLarge) << "the photo's message says that it is too large to open";
    }
    // Damage is no size.
    for (const Bytes& damaged : {baseline.substr(0, 40), pictures::ClaimingJpegSize(baseline, 0, 48)}) {
        const LogCapture log;
        auto refusal = PictureRefusal::TooLarge;
        EXPECT_FALSE(DecodePicture(damaged, "damaged.jpg", Bitmap::kLargestSide, &refusal));
        EXPECT_EQ(refusal, PictureRefusal::Unreadable);
    }
    // What stays within: a 50 MP phone photo saved progressive, with its colour halved, holds 150 MB.
    const LogCapture log;
    EXPECT_FALSE(Decode(pictures::ClaimingJpegSize(halved, 8160, 6120), "fifty.jpg"));
    EXPECT_THAT(log.text(Log::Level::Error), Not(HasSubstr("would hold")));
}

TEST(PictureDecode, AJpegThatLacksOnlyItsEndMarkerPlaysAndOneCutShortDoesNot) {
    for (const JpegKind kind : {JpegKind{}, JpegKind{JpegKind::Scans::Progressive, true}}) {
        SCOPED_TRACE(kind.scans == JpegKind::Scans::Progressive ? "progressive" : "baseline");
        const Bytes whole = Jpeg(640, 480, JpegColours::Rgb, kind);
        ASSERT_TRUE(whole.ends_with("\xFF\xD9"));
        const auto shown = Decode(whole, "whole.jpg");
        ASSERT_TRUE(shown);
        const Bytes withoutEnd = whole.substr(0, whole.size() - 2);
        const LogCapture log;
        const auto picture = Decode(withoutEnd, "synced.jpg");
        ASSERT_TRUE(picture) << log.text(Log::Level::Error);
        EXPECT_EQ(picture->pixels, shown->pixels);

        const Bytes cut = whole.substr(0, whole.size() * 3 / 4);
        for (const Bytes& damaged : {cut, cut + "\xFF\xD9"}) {
            const LogCapture cutLog;
            EXPECT_FALSE(Decode(damaged, "cut.jpg"));
            EXPECT_THAT(cutLog.text(Log::Level::Error), HasSubstr("cut.jpg"));
        }
    }
}

TEST(PictureDecode, APhotoIsTurnedUprightByItsExifInEitherFormat) {
    using namespace std::string_literals;
    const Bytes jpeg = Jpeg(32, 16, JpegColours::Rgb), png = Png(32, 16, {PNG_COLOR_TYPE_RGBA}, kFaintOrange);
    const Bytes xmp = "http://ns.adobe.com/xap/1.0/\0"s + Bytes(60'000, ' ');
    // Where the stored top-left corner, which is red, belongs for orientations 1 to 8: {is right, is top}.
    const std::pair<bool, bool> corners[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const Bytes exif = pictures::ExifOrientation(orientation);
        const std::pair<std::string, Bytes> cases[] = {
            {"JPEG", pictures::WithJpegSegments(jpeg, 0xE1, "Exif\0\0"s + exif)},
            {"JPEG whose Exif follows other APP1 segments",
             pictures::WithJpegSegments(pictures::WithJpegSegments(jpeg, 0xE1, "Exif\0\0"s + exif), 0xE1, xmp, 20)},
            {"RGBA PNG", pictures::WithPngChunks(png, "eXIf", exif)},
        };
        for (const auto& [name, file] : cases) {
            SCOPED_TRACE(fmt::format("{}, orientation {}", name, orientation));
            const LogCapture log;
            const auto photo = Decode(file, name);
            ASSERT_TRUE(photo) << log.text(Log::Level::Error);
            EXPECT_EQ(PixelSize(photo->width, photo->height), orientation < 5 ? PixelSize(32, 16) : PixelSize(16, 32));
            const auto [isRight, isTop] = corners[orientation - 1];
            const Color corner = photo->GetPixel(isRight ? photo->width - 2 : 1, isTop ? photo->height - 2 : 1);
            EXPECT_NEAR(corner.r * 255, kRed[0], 8);
            EXPECT_NEAR(corner.g * 255, kRed[1], 8);
        }
    }
}

/// Where each restart marker of a JPEG stands, in order.
std::vector<size_t> RestartMarkers(const Bytes& jpeg) {
    std::vector<size_t> found;
    for (size_t at = jpeg.find("\xFF\xDA"); at + 1 < jpeg.size(); ++at) {
        const auto next = static_cast<uint8_t>(jpeg[at + 1]);
        if (static_cast<uint8_t>(jpeg[at]) == 0xFF && next >= 0xD0 && next <= 0xD7) found.push_back(at);
    }
    return found;
}

TEST(PictureDecode, AJpegThatLostBytesInsideARestartSegmentShowsWithOneSmearedBand) {
    // A row of blocks in each segment: sixteen bands of eight rows.
    constexpr int kSide = 128;
    const Bytes whole =
        pictures::WriteJpeg(kSide, kSide, JpegColours::Rgb, pictures::Gradient(kSide, kSide), {.restartRows = 1});
    const std::vector<size_t> markers = RestartMarkers(whole);
    ASSERT_EQ(markers.size(), 15u);
    const auto shown = Decode(whole, "whole.jpg");
    ASSERT_TRUE(shown);
    // Half of the sixth segment's bytes are lost, as a copy that dropped a block of the file leaves it.
    const size_t from = markers[4] + 2, to = markers[5];
    Bytes damaged = whole;
    damaged.erase(from + (to - from) / 4, (to - from) / 2);
    const LogCapture log;
    const auto picture = Decode(damaged, "damaged.jpg");
    ASSERT_TRUE(picture) << log.text(Log::Level::Error);
    ASSERT_EQ(PixelSize(picture->width, picture->height), PixelSize(kSide, kSide));
    int differentRows = 0;
    for (int y = 0; y < kSide; ++y) {
        const size_t row = static_cast<size_t>(y) * kSide * 3;
        const bool isSame = std::equal(picture->pixels.begin() + row, picture->pixels.begin() + row + kSide * 3,
                                       shown->pixels.begin() + row);
        // Counted from the top, as the file's bands are.
        const int band = (kSide - 1 - y) / 8;
        if (band != 5) {
            EXPECT_TRUE(isSame) << "row " << y << " outside the damaged band";
        } else {
            differentRows += !isSame;
        }
    }
    EXPECT_GT(differentRows, 0) << "the damaged band";

    // Cut short in the same place, or ended there, it is still refused.
    for (const Bytes& cut :
         {whole.substr(0, from + (to - from) / 2), whole.substr(0, from + (to - from) / 2) + "\xFF\xD9"}) {
        const LogCapture cutLog;
        EXPECT_FALSE(Decode(cut, "cut.jpg"));
        EXPECT_THAT(cutLog.text(Log::Level::Error), HasSubstr("cut.jpg"));
    }
}

/// A disk file as the decoder sees it, which asks the decode to stop once a share of it has been read, as a parent's
/// Back comes while the photo decodes, or fails there when `isFailing`, as a disk may.
struct StoppingFile {
    std::string_view bytes;
    size_t stopAt;
    bool isFailing = false;
    size_t at = 0;
    std::stop_source stop;

    static ssize_t Read(void* cookie, char* into, size_t size) {
        auto& file = *static_cast<StoppingFile*>(cookie);
        if (file.isFailing && file.at >= file.stopAt) {
            errno = EIO;
            return -1;
        }
        const size_t count = std::min(size, file.bytes.size() - file.at);
        std::memcpy(into, file.bytes.data() + file.at, count);
        file.at += count;
        if (file.at >= file.stopAt && !file.isFailing) file.stop.request_stop();
        return static_cast<ssize_t>(count);
    }
};

TEST(PictureDecode, AStoppedDecodeEndsBetweenItsRowsQuietlyAndAFileThatFailsMidwayIsRefusedByName) {
    const pictures::Paint noise = pictures::Noise;
    const std::pair<std::string, Bytes> cases[] = {
        {"PNG", pictures::WritePng(1500, 1000, {PNG_COLOR_TYPE_RGB}, noise)},
        {"baseline JPEG", pictures::WriteJpeg(1500, 1000, JpegColours::Rgb, noise)},
        // Its scans are all taken in before its first row.
        {"progressive JPEG", pictures::WriteJpeg(1500, 1000, JpegColours::Rgb, noise, {JpegKind::Scans::Progressive})},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Decode(bytes, name)) << "whole, it plays";
        StoppingFile stopping{bytes, bytes.size() / 4};
        const File file(fopencookie(&stopping, "rb", {.read = StoppingFile::Read}), std::fclose);
        const LogCapture log;
        EXPECT_FALSE(DecodePictureFile(file.get(), name, Bitmap::kLargestSide, stopping.stop.get_token()));
        EXPECT_EQ(log.text(Log::Level::Error), "") << "whoever asked has gone";
        EXPECT_LT(stopping.at, bytes.size() / 2) << "the decode read on after it was stopped";

        StoppingFile failing{bytes, bytes.size() / 2, true};
        const File broken(fopencookie(&failing, "rb", {.read = StoppingFile::Read}), std::fclose);
        const LogCapture failLog;
        EXPECT_FALSE(DecodePictureFile(broken.get(), "album" + name));
        EXPECT_THAT(failLog.text(Log::Level::Error), HasSubstr("album" + name + ": the file cannot be read"));
    }
}

}  // namespace
}  // namespace pintu
