#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "engine/core/Strings.h"
#include "engine/render/Bitmap.h"
#include "support/HeldFile.h"
#include "support/Program.h"
#include "support/TempFolder.h"

namespace pintu {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

const std::string kToThePicker = "wait 3\ntap btnYes\nwait 3\ntap btnPhoto\n";

/// What the driver answered, one line each.
std::vector<std::string> Answers(const ProgramResult& run) {
    return Split(Trim(run.out), '\n');
}

// The game as a player has it, in a process of its own, so that what holds up its end shows as it would at home.
class PhotoPick : public testing::Test {
protected:
    std::vector<std::string> DataOf(const files::Path& file) const {
        return {"--data", folder.path() / ("data of " + file.filename().string()), "--size", "540x960"};
    }
    /// Picks the photo that plays, and shows what is open then.
    std::string ThenAPhoto() const { return "tap btnPhoto\npick " + photo.string() + "\nwait 2\ntree\n"; }

    TempFolder folder;
    const files::Path photo = folder.Write("photo.jpg", EncodeJpeg(Bitmap(90, 160, PixelFormat::RGB24)));
};

TEST_F(PhotoPick, APickThatCannotBeDecodedSaysSoAndThePhotoPickedNextPlays) {
    const files::Path pipe = folder.path() / "pipe.jpg";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The Exif library loads only for a photo that carries a camera's marker; here it is there, but cannot be loaded.
    const Bytes marker =
        "\xFF\xE1\0\x22"s + "Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06"s + Bytes(6, 0);
    const files::Path camera = folder.Write("camera.jpg", EncodeJpeg(Bitmap(90, 160)).insert(2, marker));
    const files::Path broken = folder.path() / "broken";
    folder.Write("broken/libexif.so.12", "not a library");
    const std::pair<files::Path, std::string> cases[] = {
        {pipe, "pipe.jpg: it is a pipe"},
        {camera, "the decode of " + camera.string() + " failed: cannot load"},
    };
    for (const auto& [file, logged] : cases) {
        SCOPED_TRACE(file.filename());
        const ProgramResult run =
            RunProgram("pintu-drive", DataOf(file),
                       kToThePicker + "pick " + file.string() + "\nwait 1\ntree\ntap btnYes\nwait 1\n" + ThenAPhoto(),
                       {"LD_LIBRARY_PATH=" + broken.string()});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_THAT(run.err, HasSubstr(logged));
        const std::vector<std::string> answers = Answers(run);
        ASSERT_EQ(answers.size(), 13u);
        EXPECT_THAT(answers[6], HasSubstr("This picture cannot be opened.")) << "no message";
        EXPECT_THAT(answers.back(), HasSubstr(R"("GamePintu")")) << "the next photo did not play";
    }
}

TEST_F(PhotoPick, APickThatBlocksHoldsUpNeitherThePhotoPickedNextNorTheExit) {
    HeldFile held(folder.path() / "held.jpg", EncodeJpeg(Bitmap(90, 160)));
    Program drive("pintu-drive", DataOf(held.path()), Program::OpenInput());
    drive.Send(kToThePicker + "pick " + held.path().string() + "\n");
    drive.AwaitLines(5);
    // However fast the decoder begins, Back comes while it waits in the file's open.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!held.isAskedFor() && std::chrono::steady_clock::now() < end) std::this_thread::yield();
    ASSERT_TRUE(held.isAskedFor());
    drive.Send("back\nwait 1\n" + ThenAPhoto());
    // Were the exit to wait for the decode, it would end only once the system lost patience with the holder, and the
    // decode would have ended by then.
    const ProgramResult run = drive.Wait();
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.err, HasSubstr("the end of the run left the decode of " + held.path().string() + " still blocked"));
    const std::vector<std::string> answers = Answers(run);
    ASSERT_EQ(answers.size(), 11u);
    EXPECT_THAT(answers.back(), HasSubstr(R"("GamePintu")")) << "the next photo did not play";
}

}  // namespace
}  // namespace pintu
