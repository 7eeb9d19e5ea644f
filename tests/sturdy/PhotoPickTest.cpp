#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/core/Strings.h"
#include "engine/render/Bitmap.h"
#include "support/HeldFile.h"
#include "support/Program.h"
#include "support/TempFolder.h"

namespace pintu {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

/// The game as a player has it, in a process of its own, so that what holds up its end shows as it would at home.
TEST(PhotoPick, APickThatBlocksOrBreaksTheDecoderHoldsUpNeitherTheNextPhotoNorTheExit) {
    const TempFolder folder;
    const files::Path photo = folder.Write("photo.jpg", EncodeJpeg(Bitmap(90, 160, PixelFormat::RGB24)));
    const files::Path pipe = folder.path() / "pipe.jpg";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The Exif library loads only for a photo that carries a camera's marker; here it is there, but cannot be loaded.
    const Bytes marker =
        "\xFF\xE1\0\x22"s + "Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06"s + Bytes(6, 0);
    const files::Path camera = folder.Write("camera.jpg", EncodeJpeg(Bitmap(90, 160)).insert(2, marker));
    const files::Path broken = folder.path() / "broken";
    folder.Write("broken/libexif.so.12", "not a library");
    HeldFile held(folder.path() / "held.jpg", EncodeJpeg(Bitmap(90, 160)));

    struct Case {
        std::string name;
        files::Path file;
        /// After the pick, up to the next.
        std::string then;
        std::string logged;
    };
    const std::string message = "wait 1\ntree\ntap btnYes\nwait 1\n";
    const Case cases[] = {
        {"a pipe that no program writes", pipe, message, "pipe.jpg: it is a pipe"},
        {"a photo whose Exif library cannot be loaded", camera, message,
         "the decode of " + camera.string() + " failed: cannot load"},
        {"a photo that blocks, left with Back", held.path(), "back\nwait 1\n",
         "the end of the run left the decode of " + held.path().string() + " still blocked"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string script = "wait 3\ntap btnYes\nwait 3\ntap btnPhoto\npick " + test.file.string() + "\n" +
                                   test.then + "tap btnPhoto\npick " + photo.string() + "\nwait 2\ntree\n";
        const ProgramResult run =
            RunProgram("pintu-drive",
                       {"--data", folder.path() / ("data of " + test.file.filename().string()), "--size", "540x960"},
                       script, {"LD_LIBRARY_PATH=" + broken.string()});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_THAT(run.err, HasSubstr(test.logged));
        const std::vector<std::string> answers = Split(Trim(run.out), '\n');
        ASSERT_FALSE(answers.empty());
        if (test.then == message) {
            EXPECT_THAT(answers[6], HasSubstr("This picture cannot be opened.")) << "no message";
        }
        EXPECT_THAT(answers.back(), HasSubstr(R"("GamePintu")")) << "the next photo did not play";
    }
    EXPECT_TRUE(held.isAskedFor());
}

}  // namespace
}  // namespace pintu
