/*
 * Tests the editor and store tools on a small project in a temporary folder. The fixture learns
 * the project's paths from a short run of the app and fills in the place list; each test then adds
 * its own pictures. Some tests run the tools as separate processes and check exit status, messages
 * and files, while others call the converters inside a started app. The app and a separate tool
 * share one data folder, so the app is stopped before such a tool runs.
 */
#include <png.h>

#include "app/ResManager.h"
#include "games/GameViewController.h"
#include "games/pintu/UIPintuBlock.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"
#include "support/PictureFiles.h"
#include "support/Program.h"
#include "tooling/ToolRun.h"
#include "tooling/editor/AutoClick.h"
#include "tooling/icons/ImageConvert.h"
#include "uikit/AppSceneBase.h"

namespace pintu {
namespace {

using testing::HasSubstr;
using testing::Not;

Bitmap Filled(int width, int height, Color color) {
    Bitmap bitmap(width, height);
    // The index runs row by row: in a picture 4 wide, i = 6 is column 2 of row 1.
    for (int i = 0; i < width * height; ++i) bitmap.SetPixel(i % width, i / width, color);
    return bitmap;
}

// A missing or undecodable file gives an empty bitmap, so the expectation on its size or colour
// fails rather than the helper.
Bitmap Read(const files::Path& file) {
    return DecodePicture(files::Read(file).value_or(""), file.string()).value_or(Bitmap());
}

PixelSize SizeOf(const files::Path& file) {
    const Bitmap picture = Read(file);
    return {picture.width, picture.height};
}

/// The editor on a developer's tree of its own, with one place called "pets".
class EditorTest : public GameTest {
protected:
    EditorTest() {
        options.settings.productFolder = folder.path() / "product";
        PrepareToolRun(options, Platform2::Editor());
        // The folders are asked of a started app, because they depend on the product folder and
        // platform set just above. It stops again before the first files are written.
        StartBare();
        app = ResManager::dirResourceDataApp();
        output = ResManager::dirProjectOutPutApp();
        Stop();
        Put("GameRes/place/place_list.json", R"({"places": [{"id": "pets"}]})");
        Put("GameRes/language/language.csv", "KEY,CN,EN\n");
    }

    void Put(const std::string& name, std::string_view content) { files::WriteAtomically(app / name, content); }
    ProgramResult RunEditor(std::vector<std::string> arguments) {
        // Hands the program the fixture's own data and product folders, so that it works on the
        // files written by Put.
        arguments.insert(arguments.end(),
                         {"--data", options.dataFolder, "--set", "productFolder=" + options.settings.productFolder});
        return RunProgram("pintu-editor", arguments);
    }

    files::Path app, output;
};

TEST_F(EditorTest, AFolderOfPicturesBecomesAPlaceThatTheGamePlays) {
    // The dog is opaque and the cat half transparent, which decides what the merge below does with
    // each. The broken file must cost the run its zero status without keeping the other two from
    // becoming levels.
    Put("GameRes/image/pets/dog.jpg", EncodeJpeg(Filled(512, 256, {0, 0, 1})));
    Put("GameRes/image/pets/cat.png", EncodePng(Filled(64, 64, {1, 0, 0, 0.5})));
    Put("GameRes/image/pets/broken.png", "not a picture");
    Put("GameRes/bg_game_pic.png", EncodePng(Filled(128, 128, {0, 1, 0})));

    const ProgramResult levels = RunEditor({"--scene", "levels"});
    EXPECT_EQ(levels.status, 1);
    EXPECT_THAT(levels.err, HasSubstr("broken.png"));
    const files::Path res = app / "GameRes";
    EXPECT_EQ(files::Read(res / "image/pets/broken.png"), "not a picture");
    // The 512 by 256 picture is doubled to 1024 by 512, and its thumbnail is a quarter of that,
    // 256 by 128; both keep the 2:1 shape.
    EXPECT_EQ(SizeOf(res / "image/pets/dog.jpg"), PixelSize(1024, 512));
    EXPECT_EQ(SizeOf(res / "image_thumb/pets/dog.jpg"), PixelSize(256, 128));
    // The levels are in order of name, not in the order the files were written, and the broken
    // picture is not among them.
    EXPECT_EQ(files::Read(res / "guanka_new/item_pets.json"), R"({"type":"pets","items":[{"id":"cat"},{"id":"dog"}]})");
    EXPECT_EQ(files::Read(res / "guanka_new/pets.csv"), "KEY,CN,EN\ncat,,\ndog,,\n");
    // The levels run writes its lists to guanka_new; the merge and the game run after they have
    // been moved to guanka.
    std::filesystem::rename(res / "guanka_new", res / "guanka");

    // Kept to show that the merge leaves an opaque picture the same byte for byte, which a decoded
    // comparison would not prove.
    const auto dog = files::Read(res / "image/pets/dog.jpg");
    const ProgramResult merge = RunEditor({"--scene", "merge"});
    EXPECT_EQ(merge.status, 0) << merge.err;
    EXPECT_THAT(merge.err, HasSubstr("All  Image Merge has finished!"));
    // It says what it replaced, and no more: not a line for each level.
    EXPECT_THAT(merge.err, HasSubstr("replaced " + (res / "image/pets/cat.png").string() + " by its merge"));
    EXPECT_THAT(merge.err, HasSubstr("level pictures replaced: 1; kept as they are, having no alpha: 1"));
    EXPECT_THAT(merge.err, Not(HasSubstr("dog.jpg")));
    EXPECT_THAT(merge.err, Not(HasSubstr("indexMerge")));
    EXPECT_EQ(files::Read(res / "image/pets/dog.jpg"), dog);
    const Bitmap cat = Read(res / "image/pets/cat.png");
    // The merged picture has no alpha left. Half of the cat's red over the green background gives
    // 1 * 0.5 = 0.5 in both channels, and the tolerance allows for rounding.
    EXPECT_EQ(cat.format, PixelFormat::RGB24);
    EXPECT_NEAR(cat.GetPixel(64, 64).r, 0.5, 0.02);
    EXPECT_NEAR(cat.GetPixel(64, 64).g, 0.5, 0.02);

    // Playing the place shows that the game accepts the files the two editor runs made.
    StartBare();
    AppSceneBase::main()->SetRootViewController(GameViewController::main());
    game->Wait(1);
    EXPECT_EQ(Driver::FindAll<UIPintuBlock>().size(), 9u);
}

TEST_F(EditorTest, ACameraFolderGivesALevelForEachPictureAndNamesWhatItSkips) {
    // One file of the folder: its name and size before the run, the name it must have afterwards,
    // and a text the editor must print about it. A size of zero stands for a file that is no
    // picture.
    struct Case {
        const char* file;
        PixelSize size;
        const char* becomes;
        const char* says;
    };
    const Case cases[] = {
        {"IMG_0001.JPG",
         {512, 256},
         "IMG_0001.jpg",
         "IMG_0001.JPG is now IMG_0001.jpg, the name that the game looks for"},
        {"beach.jpeg", {1024, 512}, "beach.jpg", "beach.jpeg is now beach.jpg"},
        {"shell.PNG", {64, 64}, "shell.png", "shell.PNG is now shell.png"},
        {"dog.jpg", {1024, 512}, "dog.jpg", "pets: dog.jpg"},
        {"dog.JPEG", {1024, 512}, "dog.JPEG", "skipping dog.JPEG: the level dog has the picture dog.jpg"},
        {"notes.txt", {0, 0}, "notes.txt", "skipping notes.txt: its name ends in none of .jpg, .jpeg and .png"},
        {"sub/cat.png", {64, 64}, "sub/cat.png", "skipping sub: it is a folder"},
    };
    const files::Path pets = app / "GameRes/image/pets";
    for (const Case& test : cases) {
        const Bitmap picture = Filled(test.size.x, test.size.y, {0, 0, 1});
        // Lower case first, so that shell.PNG is written as a PNG too.
        const bool isPng = ToLower(test.file).ends_with("png");
        files::WriteAtomically(pets / test.file, test.size.x == 0 ? "some notes"
                                                 : isPng          ? EncodePng(picture)
                                                                  : EncodeJpeg(picture));
    }
    // Read before the run, since the file no longer has this name afterwards.
    const auto beach = files::Read(pets / "beach.jpeg");

    const ProgramResult levels = RunEditor({"--scene", "levels"});
    EXPECT_EQ(levels.status, 0) << levels.err;
    for (const Case& test : cases) {
        EXPECT_THAT(levels.err, HasSubstr(test.says)) << test.file;
        EXPECT_TRUE(files::IsFile(pets / test.becomes)) << test.file;
        // The old name must be gone exactly when the file was renamed: beach.jpeg must not exist
        // any more, while dog.jpg and the skipped files must still be there.
        EXPECT_EQ(files::IsFile(pets / test.file), std::string_view(test.file) == test.becomes) << test.file;
    }
    EXPECT_EQ(SizeOf(pets / "IMG_0001.jpg"), PixelSize(1024, 512));
    EXPECT_EQ(SizeOf(app / "GameRes/image_thumb/pets/IMG_0001.jpg"), PixelSize(256, 128));
    EXPECT_EQ(files::Read(pets / "beach.jpg"), beach) << "a picture that fits is renamed, not written again";
    // Seven files give four levels: the second dog, the notes and the subfolder add none. Capital
    // letters sort before small ones, so IMG_0001 comes first.
    EXPECT_EQ(files::Read(app / "GameRes/guanka_new/item_pets.json"),
              R"({"type":"pets","items":[{"id":"IMG_0001"},{"id":"beach"},{"id":"dog"},{"id":"shell"}]})");
}

TEST_F(EditorTest, AnSvgIsExportedAndABrokenOneIsNamed) {
    const auto good = folder.Write(
        "good.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"><rect width="40" height="30" fill="red"/></svg>)");
    EXPECT_EQ(RunEditor({"--scene", "svg", "--svg", good}).status, 0);
    // Pixel 39, 29 is the last one of a 40 by 30 picture, so its red shows that the drawing
    // reaches the far corner.
    EXPECT_EQ(Read(output / "icon/svg.png").GetPixel(39, 29), (Color{1, 0, 0, 1}));

    const ProgramResult broken = RunEditor({"--scene", "svg", "--svg", folder.Write("broken.svg", "<svg")});
    EXPECT_EQ(broken.status, 1);
    EXPECT_THAT(broken.err, HasSubstr("broken.svg"));
}

TEST_F(EditorTest, TheIconSetIsCompleteAndRoundedWhereTheStoresWantIt) {
    Put("icon/icon.png", EncodePng(Filled(256, 256, {0, 0, 1})));
    StartBare();
    ASSERT_TRUE(ImageConvert::main().OnConvertIcon());

    const std::filesystem::recursive_directory_iterator written(output / "icon");
    // Counts the files in all subfolders together: 9 + 19 + 5 + 26 + 6 = 65. One icon missing or
    // one too many fails the test.
    EXPECT_EQ(std::count_if(begin(written), end(written), [](const auto& entry) { return entry.is_regular_file(); }),
              9 + 19 + 5 + 26 + 6);
    EXPECT_FALSE(files::IsFolder(output / "iconhd"));
    EXPECT_EQ(SizeOf(output / "icon/microsoft/Square44x44Logo.targetsize-24_altform-unplated.png"), PixelSize(24, 24));
    // The same size is checked in both forms: the plain icon keeps its blue corner, and the
    // Android one has a transparent corner.
    EXPECT_EQ(Read(output / "icon/share/icon_108.png").GetPixel(0, 0), (Color{0, 0, 1, 1}));
    EXPECT_EQ(Read(output / "icon/share/icon_android_108.png").GetPixel(0, 0).a, 0);
    EXPECT_GT(Read(output / "icon/icon_android_512.jpg").GetPixel(0, 0).r, 0.97) << "a JPEG's corners are white";
    EXPECT_GT(Read(output / "icon/qq/icon_android_16.png").GetPixel(1, 0).b, 0.97) << "the cut corner darkens the edge";

    // The program says where the sets went, as it does for the captures. It may open the data only once this run ends.
    Stop();
    const ProgramResult store = RunProgram("pintu-store", {"--icons", "--data", options.dataFolder, "--set",
                                                           "productFolder=" + options.settings.productFolder});
    EXPECT_EQ(store.status, 0) << store.err;
    EXPECT_THAT(store.err, HasSubstr(fmt::format("the icon set from {} is in {}", (app / "icon/icon.png").string(),
                                                 (output / "icon").string())));
    EXPECT_THAT(store.err, HasSubstr("no HD icon set"));
    {
        // Small icons fit and large ones do not, as when the disk fills up midway.
        Put("icon/icon.png", pictures::WritePng(1024, 1024, {PNG_COLOR_TYPE_RGB}, [](int x, int y) {
                // The remainders scatter the colours, so that PNG can hardly compress them and
                // large icons take much room. Red, for one, runs 0, 138, 25 over the first three
                // columns.
                return pictures::Rgba{uint8_t(x * 7919 % 251), uint8_t(y * 104729 % 241), uint8_t((x ^ y) * 31), 255};
            }));
        // 256 << 10 is 262144 bytes, or 256 KiB. The object lives only to the end of this block,
        // before the startup picture is written.
        const FullDisk full(256 << 10);
        const ProgramResult stuck = RunProgram("pintu-store", {"--icons", "--data", options.dataFolder, "--set",
                                                               "productFolder=" + options.settings.productFolder});
        EXPECT_EQ(stuck.status, 1);
        EXPECT_THAT(stuck.err, Not(HasSubstr("icon.png is in"))) << "a full disk made no icon set";
        EXPECT_THAT(stuck.err, HasSubstr("is not whole in " + (output / "icon").string()));
    }

    StartBare();
    Put("GameData/startup.jpg", EncodeJpeg(Filled(150, 100, {0, 1, 0})));
    EXPECT_TRUE(ImageConvert::main().OnConvertBg());
    // The width becomes 2732 and the height follows the 3:2 shape: 2732 * 100 / 150 = 1821.3, cut
    // to 1821.
    EXPECT_EQ(SizeOf(app / "GameData/startup.jpg"), PixelSize(2732, 1821));
}

TEST_F(EditorTest, TheAutoClickerRunsItsCyclesAndThenOneAtATime) {
    // Writes one letter for each callback into a single string, so that a comparison checks both
    // the number of the events and their order.
    struct Listener : IAutoClickDelegate {
        void OnAutoClickDidClick(AutoClick&) override { heard += 'c'; }
        void OnAutoClickClickDown(AutoClick&) override { heard += 'd'; }
        void OnAutoClickClickUp(AutoClick&) override { heard += 'u'; }
        std::string heard;
    } listener;
    StartBare();
    auto& clicker = Object::Create("clicker").AddComponent<AutoClick>();
    clicker.iDelegate = &listener;
    clicker.autoClickCount = 2;
    // The string is not cleared between the runs. The first adds two cycles of "cdu", as
    // autoClickCount asks, and the second adds just one more, so three stand there at the end.
    for (const char* expected : {"cducdu", "cducducdu"}) {
        clicker.RunAuto();
        game->Wait(3);
        EXPECT_EQ(listener.heard, expected);
    }
}

}  // namespace
}  // namespace pintu
