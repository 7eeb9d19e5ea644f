/*
 * Queues pictures from files and from memory on the shared decoder and steps the engine until the
 * answers arrive. Each answer is recorded as a width, so a good photo reads as 90 and a refused
 * one as 0, and the order of the list is the order of the answers. The tests check that one bad or
 * blocked picture does not keep the next from being shown.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>

#include "app/media/PictureDecoder.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "support/HeldFile.h"
#include "support/TempFolder.h"

namespace pintu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PictureDecoderTest : public testing::Test {
protected:
    /// The width of each picture that was answered, or 0 for none, in the order of the answers.
    Callback<TexturePtr> Record() {
        return {receiver, [this](TexturePtr texture) { answers.push_back(texture ? texture->width() : 0); }};
    }
    PictureDecoder::Job FromFile(const files::Path& file, std::stop_token stop = {}) {
        return {.source = file.filename(), .onDecoded = Record(), .file = file, .stop = std::move(stop)};
    }
    PictureDecoder::Job FromMemory(const Bytes& data) {
        return {.data = data, .source = "data", .onDecoded = Record()};
    }
    // The limit is in real time, so a decoder that hangs fails the test instead of stopping the
    // run.
    bool StepUntil(size_t count) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (answers.size() < count && std::chrono::steady_clock::now() < end) engine.Step();
        return answers.size() >= count;
    }

    TempFolder folder;
    Engine engine{{}};
    Tracked receiver;
    std::vector<int> answers;
    // The folder, the bytes and the file stand in this order because each initialiser uses the
    // members before it.
    const Bytes photo = EncodeJpeg(Bitmap(90, 160, PixelFormat::RGB24));
    const files::Path photoFile = folder.Write("photo.jpg", photo);
};

TEST_F(PictureDecoderTest, WhatIsNoPictureIsRefusedAtOnceAndTheNextPhotoPlays) {
    const files::Path pipe = folder.path() / "pipe.jpg";
    // Opening a pipe for reading normally blocks until some program opens it for writing, so the
    // decoder has to find out what it is before it opens it.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_directories(folder.path() / "folder.jpg");
    const Bytes damaged = photo.substr(0, photo.size() / 2);
    struct Case {
        std::string name;
        files::Path file;
        /// The same bytes, as a net picture brings them; none where only a file can be such.
        std::optional<Bytes> data;
        std::string reason;
    };
    const Case cases[] = {
        {"a pipe that no program writes", pipe, std::nullopt, "it is a pipe"},
        {"a device that never ends", "/dev/zero", std::nullopt, "it is a device"},
        {"a folder", folder.path() / "folder.jpg", std::nullopt, "it is a folder"},
        {"a damaged photo", folder.Write("damaged.jpg", damaged), damaged, "missing SOS marker"},
    };
    for (const Case& test : cases) {
        for (const bool isFile : {true, false}) {
            if (!isFile && !test.data) continue;
            SCOPED_TRACE(test.name + (isFile ? ", from its file" : ", from memory"));
            answers.clear();
            const LogCapture log;
            PictureDecoder::main().Decode(isFile ? FromFile(test.file) : FromMemory(*test.data));
            // Queued right behind the bad one, this photo gets its answer within the short step
            // below only if the bad one did not hold up the decoder.
            PictureDecoder::main().Decode(isFile ? FromFile(photoFile) : FromMemory(photo));
            engine.StepFor(0.1);
            EXPECT_THAT(answers, ElementsAre(0, 90));
            EXPECT_THAT(log.text(Log::Level::Error), HasSubstr(test.reason));
        }
    }
}

TEST_F(PictureDecoderTest, APhotoWhoseFileBlocksHoldsUpNoOtherPictureAndIsGivenUpQuietly) {
    HeldFile held(folder.path() / "held.jpg", photo);
    std::stop_source leave;
    const LogCapture log;
    PictureDecoder::main().Decode(FromFile(held.path(), leave.get_token()));
    // Net pictures queue on the same decoder, and go ahead of one that has stalled.
    PictureDecoder::main().Decode(FromMemory(photo));
    // Real waiting is needed here, as the held file blocks a thread outside the stepped clock. The
    // one answer that comes is that of the photo from memory.
    ASSERT_TRUE(StepUntil(1));
    EXPECT_TRUE(held.isAskedFor()) << "the held photo is not waiting in its open";
    // The player leaves its wait: the next photo needs no patience.
    leave.request_stop();
    EXPECT_FALSE(Dispatcher::main().isBusy()) << "a stepped clock would wait for the photo that was left";
    PictureDecoder::main().Decode(FromFile(photoFile));
    engine.StepFor(0.1);
    EXPECT_THAT(answers, ElementsAre(90, 90));

    // The held file can now be read to its end, but its request was stopped, so neither an answer
    // nor an error may follow.
    held.LetGo();
    engine.StepFor(0.1);
    EXPECT_THAT(answers, ElementsAre(90, 90)) << "the photo that was left was answered";
    EXPECT_EQ(log.text(Log::Level::Error), "");
}

}  // namespace
}  // namespace pintu
