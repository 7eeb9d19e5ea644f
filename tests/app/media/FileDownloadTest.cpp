/*
 * Downloads from a loopback server that can be told to misbehave, and checks the callbacks, the
 * requests the server saw and the bytes left on disk. Download clears the records, starts the
 * transfer and steps the engine; the three callbacks fill the records again. What one download
 * leaves in the file is where the next one resumes.
 */
#include <gmock/gmock.h>

#include "app/media/FileDownloadQuorl.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Object.h"
#include "services/LoopbackServices.h"
#include "support/TempFolder.h"

namespace pintu {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class FileDownloadTest : public testing::Test {
protected:
    FileDownloadTest() {
        Serve(1000);
        download.onProgress = {download, [this](FileDownloadQuorl& d) { percents.push_back(d.downloadPercent); }};
        download.onFinish = {download, [this](FileDownloadQuorl&) { ends.push_back("finish"); }};
        download.onFail = {download, [this](FileDownloadQuorl&, const std::string& error) { ends.push_back(error); }};
    }

    // The generator has its default seed each time, so every call yields the same sequence. The
    // bytes vary by position, so a part written at the wrong offset shows up in the comparison.
    void Serve(size_t size) {
        content.resize(size);
        std::ranges::generate(content, std::minstd_rand());
        services.Answer("/file", content);
    }

    void Download(const std::string& path = "/file") {
        percents.clear();
        ends.clear();
        download.Download(services.url() + path, file);
        engine.StepFor(0.5);
    }

    LoopbackServices services;
    TempFolder folder;
    Engine engine{{}};
    // Declared after the engine, because members are built in order and the object is created in
    // the running engine.
    FileDownloadQuorl& download = Object::Create("Download").AddComponent<FileDownloadQuorl>();
    const files::Path file = folder.path() / "file";
    Bytes content;
    std::vector<int> percents;
    std::vector<std::string> ends;
};

TEST_F(FileDownloadTest, EndsOnceAndLeavesOnlyTheFilesOwnBytes) {
    using enum Misbehaviour;
    // Both before and after are lengths of a prefix of content. With the cut connection, 400 bytes
    // are on disk, half of the missing 600 arrive, and 700 remain to resume from. When the range
    // is ignored the full body comes, and the file must end at 1000 bytes, not 1400.
    const struct {
        const char* name;
        size_t before;
        Misbehaviour how;
        const char* range;
        const char* end;
        size_t after;
    } cases[] = {
        {"fresh", 0, None, "bytes=0-", "finish", 1000},
        {"resume", 400, None, "bytes=400-", "finish", 1000},
        {"already complete", 1000, None, "", "finish", 1000},
        {"range ignored", 400, IgnoreRange, "bytes=400-", "finish", 1000},
        // Without a length the rest is asked for all the same, as a server may well honour the range.
        {"no length", 400, NoLength, "bytes=400-", "finish", 1000},
        {"cut connection", 400, CutConnection, "bytes=400-", "下载失败", 700},
        {"error status", 400, ErrorStatus, "bytes=400-", "下载失败HTTP 503", 400},
        {"another range", 400, WrongRange, "bytes=400-", "下载失败", 0},
        {"another body", 0, Garbage, "bytes=0-", "下载失败", 0},
        {"endless", 400, Endless, "bytes=400-", "下载失败The file is larger than 4096 bytes", 0},
    };
    // Well above the 1000 bytes of the real file, so only the endless reply runs into it.
    download.mostBytes = 4096;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        folder.Write("file", content.substr(0, test.before));
        services.Misbehave("/file", test.how);
        Download();
        EXPECT_THAT(ends, ElementsAre(StartsWith(test.end)));
        EXPECT_EQ(services.requests().back().Header("range"), test.range);
        // An expected length of 0 is met by a missing file as well as by an empty one.
        EXPECT_EQ(files::Read(file).value_or(""), content.substr(0, test.after));
        EXPECT_EQ(percents.empty(), test.before == 1000);

        // Whatever the failed attempt left behind, the next one against a well-behaved server must
        // complete the file.
        services.Misbehave("/file", None);
        Download();
        EXPECT_THAT(ends, ElementsAre("finish"));
        EXPECT_EQ(files::Read(file), content);
    }
}

TEST_F(FileDownloadTest, BytesThatCannotBeResumedAreRemoved) {
    ServiceReply whole(content);
    // The server sends the body from its start each time, so a part that was cut off could not be
    // continued later and is removed.
    whole.honoursRanges = false;
    services.Answer("/whole", whole);
    services.Misbehave("/whole", Misbehaviour::CutConnection);
    folder.Write("file", content.substr(0, 400));
    Download("/whole");
    EXPECT_THAT(ends, ElementsAre(StartsWith("下载失败")));
    EXPECT_FALSE(download.isTooLarge);
    EXPECT_FALSE(files::IsFile(file));

    // A file that is known to be above the ceiling is not asked for.
    download.mostBytes = 999;
    folder.Write("file", content.substr(0, 400));
    Download();
    EXPECT_THAT(ends, ElementsAre("下载失败The file of 1000 bytes is larger than 999"));
    EXPECT_TRUE(download.isTooLarge);
    // The last request was the one for the size, so the body was never asked for. The 400 bytes
    // already on disk go too.
    EXPECT_EQ(services.requests().back().method, "HEAD");
    EXPECT_FALSE(files::IsFile(file));
}

TEST_F(FileDownloadTest, ProgressCountsWhatIsOnDisk) {
    folder.Write("file", content.substr(0, 400));
    Download();
    // 400 of the 1000 bytes are there already, so the first report is at least 40 percent. The
    // bytes counted below are the 600 that this transfer brought.
    EXPECT_GE(percents.at(0), 40);
    EXPECT_EQ(percents.back(), 100);
    EXPECT_EQ(download.downloadByte, 600u);
}

TEST_F(FileDownloadTest, AFailedSizeCheckLogsWhyAndWritesNothing) {
    services.Answer("/loop", ServiceReply::Redirect(services.url() + "/loop"));
    services.Answer("/elsewhere", ServiceReply::Redirect("ftp://127.0.0.1/file"));
    services.Misbehave("/silent", Misbehaviour::Silent);
    // Lets the silent server be given up after about a second, so that this case ends soon.
    HttpClient::main().speedFloor = {.bytesPerSecond = 1024, .seconds = 1};
    const std::pair<const char*, const char*> cases[] = {
        {"/absent", "HTTP 404"},
        {"/loop", "Too many redirects"},
        {"/elsewhere", "A redirect leads to an address that is not http or https"},
        {"/silent", "Timeout was reached"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        const LogCapture log;
        Download(path);
        const std::string expected = fmt::format("获取不到资源文件: {} at {}{}", reason, services.url(), path);
        EXPECT_THAT(ends, ElementsAre(expected));
        // The whole log is compared, so the reason is logged exactly once and in the words that
        // onFail receives.
        EXPECT_EQ(log.text(Log::Level::Error), expected + "\n");
        EXPECT_FALSE(files::IsFile(file));
    }
}

TEST_F(FileDownloadTest, LongRequestIsReplacedAndSecondDownloadReplacesTheFirst) {
    Serve(3 << 20);
    download.loadedBytes = 2 << 20;
    // No step is taken between this download and the next, so the second begins while the first is
    // still under way. The helper clears the records before it starts the second, so the failure
    // recorded below was reported after that.
    download.Download(services.url() + "/file", file);
    Download();
    EXPECT_THAT(ends, ElementsAre(StartsWith("下载失败2"), "finish"));
    // A plain comparison keeps three megabytes of bytes out of the message if the test fails.
    EXPECT_TRUE(files::Read(file) == content);
}

}  // namespace
}  // namespace pintu
