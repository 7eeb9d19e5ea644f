/*
 * Runs the command-line program on small JSON jobs and examines the picture it makes or the error
 * it prints. Run fills in the placeholders, writes the job file and starts the program; Make also
 * expects status 0 and decodes the output. The checks count or sample pixels instead of comparing
 * whole pictures, so the exact shape of the letters does not matter.
 */
#include <gmock/gmock.h>

#include "engine/render/Bitmap.h"
#include "support/Program.h"
#include "support/TempFolder.h"

namespace pintu {
namespace {

using testing::HasSubstr;

constexpr Color kBlue{0, 0, 1, 1};

/// Runs the real program. In a job's text, IN is a blue picture and OUT the file to make.
class StoreJobTest : public testing::Test {
protected:
    StoreJobTest() {
        Bitmap blue(1, 1);
        blue.SetPixel(0, 0, kBlue);
        input = folder.Write("blue.png", EncodePng(blue.Resized(512, 512)));
    }

    ProgramResult RunFile(const std::string& file) {
        return RunProgram("pintu-store", {"--data", folder.path() / "data", file});
    }
    ProgramResult Run(const std::string& job) {
        // The opening quote is part of the search text, so only strings that begin with IN or OUT
        // change. "IN/below.png" thus becomes a path below the blue picture, which is a file and
        // not a folder.
        return RunFile(
            folder.Write("job.json", ReplaceAll(ReplaceAll(job, "\"IN", "\"" + input), "\"OUT", "\"" + output)));
    }
    Bitmap Make(const std::string& job) {
        const ProgramResult result = Run(job);
        EXPECT_EQ(result.status, 0) << result.err;
        return DecodePicture(files::Read(output).value_or(""), output).value_or(Bitmap());
    }
    static int Count(const Bitmap& picture, Color color) {
        int count = 0;
        for (int i = 0; i < picture.width * picture.height; ++i) {
            count += picture.GetPixel(i % picture.width, i / picture.width) == color;
        }
        return count;
    }

    TempFolder folder;
    std::string input;
    const std::string output = folder.path() / "out/made.png";
};

TEST_F(StoreJobTest, BannerHasItsTitleWhereAndHowTheJobSays) {
    // The object is left open on purpose: each case below adds its colour and the closing brace.
    const std::string job = R"({"type": "adhome", "output": "OUT", "picBg": "IN", "width": "1024", "height": "500",
                                "apptitle": "拼图", "fontSize": "200", "x": "500", "y": "250")";
    // "255" lacks two of the three colour parts, and the title then comes out black.
    for (const auto& [colour, ink] : {std::pair(R"(, "color": "255,0,0"})", Color{1, 0, 0, 1}),
                                      std::pair(R"(, "color": "255"})", Color::Black())}) {
        const Bitmap banner = Make(job + colour);
        EXPECT_EQ(PixelSize(banner.width, banner.height), PixelSize(1024, 500));
        EXPECT_EQ(banner.GetPixel(0, 0), kBlue);
        EXPECT_GT(Count(banner, ink), 2000);
        // The crop is centred on (762, 375), which is the banner's centre (512, 250) moved by half
        // the job's x and y. Equal counts mean that no ink lies outside it.
        EXPECT_EQ(Count(banner.Cropped(662, 315, 200, 120), ink), Count(banner, ink));
    }
}

TEST_F(StoreJobTest, IconShowsTheBadgeOnlyWhenHd) {
    const std::string job = R"({"type": "icon", "output": "OUT", "picBg": "IN", "width": "200", "height": "200")";
    // The sampled pixel lies where the badge is drawn: background without isHd, strongly red with
    // it.
    EXPECT_EQ(Make(job + "}").GetPixel(160, 22), kBlue);
    EXPECT_GT(Make(job + R"(, "isHd": true})").GetPixel(160, 22).r, 0.8f);
}

TEST_F(StoreJobTest, CopyrightPageHasItsOwnSizeAndFillsBothBlanks) {
    const std::string job = R"({"type": "copyrighthuawei", "output": "OUT", "width": "10", "height": "10")";
    const Bitmap blank = Make(job + "}"), filled = Make(job + R"(, "apptitle": "拼图", "appid": "1234"})");
    // The job asks for 10x10, but this type keeps its fixed page size.
    EXPECT_EQ(PixelSize(filled.width, filled.height), PixelSize(750, 1334));
    // PixelSize serves as a point here, the middle of each blank. A crop has 20 * 16 = 320 pixels,
    // all white when nothing is filled in; fewer than 280 white ones mean that text was drawn.
    for (const PixelSize middle : {PixelSize(555, 1079), PixelSize(322, 1042)}) {
        EXPECT_EQ(Count(blank.Cropped(middle.x - 10, middle.y - 8, 20, 16), Color::White()), 320);
        EXPECT_LT(Count(filled.Cropped(middle.x - 10, middle.y - 8, 20, 16), Color::White()), 280);
    }
}

TEST_F(StoreJobTest, RoundingCutsCornersOfTheGivenRadius) {
    const Bitmap rounded = Make(R"({"type": "iconround", "src": "IN", "dst": "OUT", "radius": "100"})");
    // The corner's circle is centred on (100, 100). Pixel (26, 26) is about 104.7 away, outside
    // the radius, and (32, 32) about 96.2, just inside it.
    EXPECT_EQ(rounded.GetPixel(26, 26).a, 0);
    EXPECT_EQ(rounded.GetPixel(32, 32), kBlue);
}

TEST_F(StoreJobTest, WhatGoesWrongIsNamedAndEndsAsFailure) {
    // Each job is paired with a text that the error output must contain. A width has to be a
    // string, so the bare 64 is refused, and so is "99999" although it is one.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "job.json"},
        {R"({"type": "poster"})", "poster"},
        {R"({"type": "icon", "width": 64, "height": "64"})", "\"width\""},
        {R"({"type": "icon", "width": "99999", "height": "64"})", "\"width\""},
        {R"({"type": "icon", "width": "64", "height": "64", "output": "OUT", "picBg": "gone.png"})", "gone.png"},
        {R"({"type": "icon", "width": "64", "height": "64", "output": "IN/below.png"})", "blue.png"},
        {R"({"type": "iconround", "src": "gone.png", "dst": "OUT"})", "gone.png"},
        {R"({"type": "iconround", "src": "IN", "dst": "IN/below.png"})", "blue.png"},
    };
    for (const auto& [job, named] : cases) {
        const ProgramResult result = Run(job);
        EXPECT_EQ(result.status, 1) << job;
        EXPECT_THAT(result.err, HasSubstr(named)) << job;
    }
    // None of the failed jobs may leave an output file behind.
    EXPECT_FALSE(files::IsFile(output));
    EXPECT_THAT(RunFile("gone.json").err, HasSubstr("gone.json"));
}

}  // namespace
}  // namespace pintu
