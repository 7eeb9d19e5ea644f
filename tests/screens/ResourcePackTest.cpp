/*
 * Checks how the resource pack is fetched, unpacked and exchanged for the installed one, with a
 * loopback server that publishes packs and can fail in chosen ways. InstallOldPack brings the app
 * to a known state, after which a test sets up the server or the disk, starts the app again and
 * asks through Installed and ExpectAtHomeWith which pack it ended with. Download requests are
 * counted and their range headers read to tell a fresh download from a resumed one. Some tests
 * step the engine themselves, to halt at a given stage or to set the pace of the game's clock.
 */
#include <set>
#include <thread>

#include "app/ImageRes.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/time/Clock.h"
#include "launch/AppPreLoad.h"
#include "platform/pack/CloudRes.h"
#include "platform/pack/DownloadText.h"
#include "platform/pack/PackInstaller.h"
#include "services/Routes.h"
#include "services/ZipMaker.h"
#include "support/GameTest.h"
#include "support/Mutator.h"

namespace pintu {
namespace {

constexpr const char* kZip = "/pack/CloudRes.zip";
constexpr const char* kVersionFile = "/pack/version.json";

TEST(DownloadTextTest, ScalesSpeedAndSize) {
    EXPECT_EQ(DownloadText(40, 2'097'152, 3'145'728), "40% 2.00MB/s 3.0M");
    // 512 / 1024 = 0.50 KB. Exactly 1 << 20 bytes still reads as 1024.0K: M begins only above that
    // size.
    EXPECT_EQ(DownloadText(0, 512, 1 << 20), "0% 0.50KB/s 1024.0K");
}

/// Each test begins with pack 1.0.9 installed and 1.0.10 published.
class ResourcePackTest : public GameTest {
protected:
    ResourcePackTest() {
        options.settings.Set("services", services.url());
        options.settings.channel = "gp";
        // So that a trickle fails within a second or two.
        launch.beforeScene = [] { HttpClient::main().speedFloor = {.bytesPerSecond = 1024, .seconds = 1}; };
    }

    void SetUp() override { InstallOldPack(); }

    // Can be called again within a test: it wipes the data folder and installs 1.0.9 afresh. The
    // app is left running with that pack, and 1.0.10 waits on the server for the next start.
    void InstallOldPack() {
        Stop();
        files::Remove(options.dataFolder);
        Publish("1.0.9");
        Start();
        pack = CloudRes::rootPath();
        ASSERT_EQ(Installed(), "1.0.9");
        Publish("1.0.10");
    }

    void Publish(const std::string& version) {
        // The version is in the file, in the picture's name and in the list that points to it, so
        // a mixture of two packs shows. The picture is stored uncompressed: a megabyte of one
        // letter would shrink to almost nothing and leave no download to interrupt.
        zip =
            MakeZip({{"CloudRes/version.json", fmt::format(R"({{"version": "{}"}})", version)},
                     {"CloudRes/ImageResCloudRes.json", fmt::format(R"({{"PackPic": {{"path": "{}.png"}}}})", version)},
                     {fmt::format("CloudRes/{}.png", version), Bytes(1 << 20, 'x'), ZipEntry::Kind::Stored}});
        PublishPack(services, version, zip);
    }

    /// The version of the pack on disk, provided that it is whole and not mixed with another.
    std::string Installed() const {
        const std::string version = CloudRes::main().GetResLocalVersion();
        const bool isWhole = files::Read(pack / (version + ".png")).value_or("").size() == 1 << 20;
        const bool hasList = files::IsFile(pack / PackInstaller::kListName);
        // The pack has three files, and the installer's list makes four; a file left over from
        // another version would raise the number. && binds before ?:, so both conditions together
        // choose between the version and "broken".
        return isWhole && files::List(pack).size() == (hasList ? 4 : 3) ? version : "broken";
    }

    void ExpectAtHomeWith(const std::string& version) {
        game->Wait(0.5);
        EXPECT_EQ(Installed(), version);
        EXPECT_FALSE(Driver::Find("UICloudResController"));
        EXPECT_TRUE(Driver::Find("btnPlay"));
        EXPECT_THAT(ImageRes::main().GetImage("PackPic"), testing::EndsWith(version + ".png"));
        for (const files::Path& path : files::List(pack.parent_path())) {
            EXPECT_FALSE(path.filename().string().starts_with("CloudRes.")) << path;
        }
    }

    /// Starts the app and runs no frame beyond the first in which the file has at least that size.
    void RunUntilWritten(const files::Path& file, size_t size) {
        StartBare();
        AppPreLoad::main().RunCheckApp();
        // Step(0) runs frames while the game's clock stands still, so no time limit measured by
        // that clock can end the download early.
        WaitUntilWritten(file, size, [this] { game->engine().Step(0); });
    }

    static void WaitUntilWritten(const files::Path& file, size_t size, const std::function<void()>& meanwhile) {
        // A file that does not exist yet counts as empty. 100,000 turns of at least 200
        // microseconds allow no less than 20 seconds before the wait fails.
        for (int turn = 0; files::Read(file).value_or("").size() < size; ++turn) {
            ASSERT_LT(turn, 100'000) << file;
            meanwhile();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    LoopbackServices services;
    files::Path pack;
    Bytes zip;
};

TEST_F(ResourcePackTest, UpdatesOnceAndNeverDowngrades) {
    Start();
    ExpectAtHomeWith("1.0.10");
    const size_t downloads = services.requests(kZip).size();
    Start();
    Publish("1.0.9");
    Start();
    ExpectAtHomeWith("1.0.10");
    EXPECT_EQ(services.requests(kZip).size(), downloads);
}

TEST_F(ResourcePackTest, APackWhoseFilesAreNotAsInstalledIsFetchedAgain) {
    const struct Case {
        const char* what;
        std::function<void(const files::Path& pack)> spoil;
        bool isFetched;
    } cases[] = {
        {"whole", [](const files::Path&) {}, false},
        {"a file emptied", [](const files::Path& pack) { files::WriteAtomically(pack / "1.0.9.png", ""); }, true},
        {"a file of another size",
         [](const files::Path& pack) { files::WriteAtomically(pack / "1.0.9.png", Bytes(1000, 'x')); }, true},
        {"a file gone", [](const files::Path& pack) { files::Remove(pack / "ImageResCloudRes.json"); }, true},
        {"from before the lists, whole",
         [](const files::Path& pack) { files::Remove(pack / PackInstaller::kListName); }, false},
        {"from before the lists, with an empty file",
         [](const files::Path& pack) {
             // Without the list there are no sizes to compare with, and only the emptiness of a
             // file tells that it is damaged.
             files::Remove(pack / PackInstaller::kListName);
             files::WriteAtomically(pack / "ImageResCloudRes.json", "");
         },
         true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        InstallOldPack();
        // Offers the version that is installed. With 1.0.10 published the start would download in
        // any case, and the damage would not be what decides.
        Publish("1.0.9");
        Stop();
        test.spoil(pack);
        const size_t downloads = services.requests(kZip).size();
        Start();
        ExpectAtHomeWith("1.0.9");
        EXPECT_EQ(services.requests(kZip).size() > downloads, test.isFetched);
    }
}

TEST_F(ResourcePackTest, UnreadableVersionSkipsThePackScreen) {
    for (const auto how : {Misbehaviour::ErrorStatus, Misbehaviour::Garbage, Misbehaviour::CutConnection}) {
        // 1.0.10 is published and would be installed if its version could be read, so ending with
        // 1.0.9 shows that the pack was skipped.
        services.Misbehave(kVersionFile, how);
        Start();
        ExpectAtHomeWith("1.0.9");
    }
}

TEST_F(ResourcePackTest, AFailedDownloadKeepsTheOldPackAndOffersAgainOrBack) {
    const struct {
        Misbehaviour how;
        bool isAgain;
        const char* language;
        const char* words;
        const char* logged;
    } cases[] = {
        {Misbehaviour::CutConnection, true, "10", "The download did not finish. Try again, or go on playing.",
         "下载失败"},
        {Misbehaviour::Trickle, false, "10", "The download did not finish. Try again, or go on playing.",
         "下载失败Timeout was reached"},
        // Even the question for the size goes unanswered.
        {Misbehaviour::Silent, true, "6", "下载没有完成。可以再试一次，也可以先去玩。", "获取不到资源文件"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(test.how), test.isAgain ? "again" : "back"));
        options.settings.Set("language", test.language);
        InstallOldPack();
        // Set only now, because InstallOldPack needs a download that works.
        services.Misbehave(kZip, test.how);
        const LogCapture log;
        Start();
        for (int turn = 0; !Driver::Find("btnAgain"); ++turn) {
            ASSERT_LT(turn, 100) << "no try again";
            game->Wait(0.1);
        }
        EXPECT_EQ(Installed(), "1.0.9");
        EXPECT_EQ(Driver::TextOf("textTitle"), test.words);
        // The transfer's own words are for the log.
        EXPECT_THAT(log.text(Log::Level::Error), testing::HasSubstr(test.logged));
        // Read before either button is used, as both ways lead to a download that changes the
        // file.
        const size_t kept = files::Read(PackInstaller(pack).zipFile()).value_or("").size();

        services.Misbehave(kZip, Misbehaviour::None);
        if (test.isAgain) {
            game->Tap("btnAgain");
            game->Wait(1);
            ExpectAtHomeWith("1.0.10");
            continue;
        }
        game->Back();
        game->Wait(0.5);
        EXPECT_FALSE(Driver::Find("UICloudResController"));
        EXPECT_TRUE(Driver::Find("btnPlay"));
        EXPECT_EQ(Installed(), "1.0.9");
        // The next start goes on from the bytes that came.
        EXPECT_GT(kept, 0u);
        Start();
        ExpectAtHomeWith("1.0.10");
        // With 5000 bytes kept the request says "bytes=5000-", so the server sends only the rest.
        EXPECT_EQ(services.requests(kZip).back().Header("range"), fmt::format("bytes={}-", kept));
    }
}

TEST_F(ResourcePackTest, APackThatCannotBeInstalledLetsTheGameGoOnAndTheNextStartTriesAgain) {
    // The lambdas refer to zip and run after InstallOldPack, so they see the archive of 1.0.10.
    // Putting "xxxy" for "xxxx" in it keeps its size and spoils only content.
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"damaged zip", [&] { services.Answer(kZip, ReplaceAll(zip, "xxxx", "xxxy")); }},
        {"no pack folder",
         [&] {
             services.Answer(kZip, MakeZip({{"Other/version.json", "{}"}}));
         }},
        {"hostile zip",
         [&] {
             // The entry's path climbs out of the folder that the archive is unpacked into.
             services.Answer(kZip, MakeZip({{"../CloudRes/version.json", "{}"}}));
         }},
        {"zip bomb",
         [&] {
             // 100 MiB of zeros compress to very little, so the size of the download gives no hint
             // of what it unpacks to.
             services.Answer(kZip, MakeZip({{"CloudRes/version.json", "{}"}, {"CloudRes/bomb", Bytes(100 << 20, 0)}}));
         }},
        {"a pack above the ceiling",
         [&] {
             // The content alone is kMostBytes; the archive's headers take it over the limit, as
             // Stored does not shrink it.
             Bytes large(PackInstaller::kMostBytes, 0);
             std::ranges::generate(large, std::minstd_rand());
             services.Answer(kZip, MakeZip({{"CloudRes/large", std::move(large), ZipEntry::Kind::Stored}}));
         }},
        {"an endless answer", [&] { services.Misbehave(kZip, Misbehaviour::Endless); }},
    };
    for (const auto& [name, spoil] : failures) {
        SCOPED_TRACE(name);
        InstallOldPack();
        spoil();
        Start();
        game->Wait(1);
        EXPECT_EQ(Driver::TextOf("textTitle"), "It could not be installed");
        // No second try is offered: the screen shows the words and leaves for home by itself
        // within the wait that follows.
        EXPECT_FALSE(Driver::Find("btnAgain"));
        game->Wait(3);
        ExpectAtHomeWith("1.0.9");

        const size_t downloads = services.requests(kZip).size();
        services.Misbehave(kZip, Misbehaviour::None);
        Publish("1.0.10");
        Start();
        ExpectAtHomeWith("1.0.10");
        EXPECT_GT(services.requests(kZip).size(), downloads);
    }
}

TEST_F(ResourcePackTest, ADamagedPackLeavesTheInstalledOneWhole) {
    for (int seed = 0; seed < 12; ++seed) {
        SCOPED_TRACE(seed);
        InstallOldPack();
        services.Answer(kZip, Mutator(seed)(zip));
        Start();
        game->Wait(1);
        // Damage may strike a part that does not matter for unpacking, so either outcome is
        // allowed: the pack screen with the old pack whole, or the home screen.
        if (Driver::Find("UICloudResController")) {
            EXPECT_EQ(Installed(), "1.0.9");
        } else {
            EXPECT_TRUE(Driver::Find("btnPlay"));
        }
    }
}

// Nothing is tidied at shutdown, so a restart finds on disk what a kill would leave.
TEST_F(ResourcePackTest, RecoversFromAnEndAtEachStage) {
    // The test's own installer on the same folder, used for its paths and, at the last stage, to
    // commit.
    const PackInstaller installer(pack);
    // The picture is the last entry that Publish puts into the archive, so its full size means
    // that the others are unpacked.
    const files::Path lastFile = installer.stagingFolder() / "CloudRes/1.0.10.png";
    enum Stage { Downloading, Downloaded, Unpacking, Unpacked, Exchanged };
    for (const Stage stage : {Downloading, Downloaded, Unpacking, Unpacked, Exchanged}) {
        SCOPED_TRACE(stage);
        InstallOldPack();
        services.Misbehave(kZip, stage == Downloading ? Misbehaviour::Stall : Misbehaviour::None);
        // A stalled download stops at half the archive; in the other stages the whole file has to
        // arrive.
        RunUntilWritten(installer.zipFile(), stage == Downloading ? zip.size() / 2 : zip.size());
        if (stage >= Unpacking) {
            for (int frame = 0; !Driver::TextOf("textTitle").starts_with("Unpacking"); ++frame) {
                ASSERT_LT(frame, 100);
                game->engine().Step(0);
            }
            // No frame runs while the unpacking finishes, so the app cannot go on to exchange the
            // packs by itself.
            WaitUntilWritten(lastFile, 1 << 20, [] {});
        }
        // Turns the finished unpacking back into one cut short in its last file.
        if (stage == Unpacking) files::WriteAtomically(lastFile, "half");
        if (stage == Exchanged) installer.Commit();
        EXPECT_EQ(Installed(), stage == Exchanged ? "1.0.10" : "1.0.9");

        Stop();
        const size_t before = services.requests(kZip).size();
        services.Misbehave(kZip, Misbehaviour::None);
        Start();
        ExpectAtHomeWith("1.0.10");
        std::string ranges;
        const auto requests = services.requests(kZip);
        // A download from the start asks for "bytes=0-", so an empty text means that no byte of
        // the archive was asked for again. Requests from before the restart are skipped.
        for (const ServiceRequest& request : std::span(requests).subspan(before)) ranges += request.Header("range");
        EXPECT_EQ(ranges, stage == Downloading ? fmt::format("bytes={}-", zip.size() / 2) : "");
    }
}

// A server that sends 48 KB a second, while the game's clock runs 32 times as fast as real time, sends 1.5 KB a second
// of the game's: just above the floor, and as the game measures it, though every transfer keeps well clear of the
// floor in real time.
TEST_F(ResourcePackTest, ATrickleHoldsNobodyUpAndTheNextStartGoesOnFromItsBytes) {
    constexpr double kPace = 32;
    // 49152 bytes a second at 32 times the pace are 1536 a game second, so the archive of just
    // over 1 MiB would need about 680 game seconds.
    constexpr size_t kBytesPerRealSecond = 48 << 10;
    const struct {
        const char* name;
        bool hasLength;
        bool isFirstRun;
        /// What the child does 4 seconds in: nothing, Back, or the play button.
        const char* way;
        /// Game seconds until the home screen, with room for the long steps of a busy machine.
        double mostSeconds;
    } cases[] = {
        // At its pace the pack would take over ten minutes, as is seen after 20 seconds.
        {"a length, a later run, waiting", true, false, "", 30},
        {"a length, a first run, Back", true, true, "back", 8},
        {"no length, a first run, the play button", false, true, "btnGoOn", 8},
        // Nothing tells how much is still to come, so only the time stops it.
        {"no length, a later run, waiting", false, false, "", 190},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        InstallOldPack();
        if (test.isFirstRun) {
            Stop();
            files::Remove(options.dataFolder);
        }
        Publish("1.0.10");
        PublishPack(services, "1.0.10", zip, kBytesPerRealSecond);
        services.Misbehave(kZip, test.hasLength ? Misbehaviour::None : Misbehaviour::NoLength);
        const LogCapture log;
        StartBare();
        AppPreLoad::main().RunCheckApp();

        const double start = Clock::main().now();
        bool hasActed = !*test.way;
        bool hasShownTheWayOn = false;
        for (auto last = std::chrono::steady_clock::now(); !Driver::Find("btnPlay");) {
            ASSERT_LT(Clock::main().now() - start, test.mostSeconds) << Driver::TextOf("textTitle");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const auto now = std::chrono::steady_clock::now();
            // exchange gives the time of the last turn and stores this one. After 5 ms of real
            // time the game moves on 160 ms.
            game->engine().Step(std::chrono::duration<double>(now - std::exchange(last, now)).count() * kPace);
            // Remembered once seen, as the button may be gone when the home screen ends the loop.
            hasShownTheWayOn |= Driver::Find("btnGoOn") != nullptr;
            if (!hasActed && Clock::main().now() - start > 4) {
                hasActed = true;
                ASSERT_TRUE(Driver::Find("UICloudResController"));
                std::string_view(test.way) == "back" ? game->Back() : game->Tap(test.way);
            }
        }
        EXPECT_TRUE(hasShownTheWayOn);
        // Without a pack yet, the home screen shows the game's own pictures.
        EXPECT_EQ(test.isFirstRun ? !files::IsFolder(pack) : Installed() == "1.0.9", true);
        // The message is expected when the app itself gives up waiting, and must be missing when
        // Back or the play button ended the download.
        EXPECT_EQ(log.text(Log::Level::Error).find("下载失败Stopped after") != std::string::npos, !*test.way);
        const size_t kept = files::Read(PackInstaller(pack).zipFile()).value_or("").size();
        EXPECT_GT(kept, 0u);
        EXPECT_LT(kept, zip.size());

        // The same archive at full speed, so the bytes kept still fit the rest.
        PublishPack(services, "1.0.10", zip);
        Start();
        ExpectAtHomeWith("1.0.10");
        EXPECT_EQ(services.requests(kZip).back().Header("range"), fmt::format("bytes={}-", kept));
    }
}

TEST_F(ResourcePackTest, NeverResumesOntoAnotherVersion) {
    services.Misbehave(kZip, Misbehaviour::CutConnection);
    Start();
    services.Misbehave(kZip, Misbehaviour::None);
    // The bytes on disk belong to 1.0.10. Joined to the rest of 1.0.11 they would make a broken
    // archive, so the request starts from 0.
    Publish("1.0.11");
    Start();
    ExpectAtHomeWith("1.0.11");
    EXPECT_EQ(services.requests(kZip).back().Header("range"), "bytes=0-");
}

/// The pack that pintu-services publishes when it is given none, on a first run of the channel gp.
class PackToSeeTest : public GameTest {
protected:
    PackToSeeTest() {
        options.settings.Set("services", services.url());
        options.settings.channel = "gp";
        PublishPackToSee(services);
    }

    LoopbackServices services;
};

TEST_F(PackToSeeTest, StaysOnScreenWithItsProgressAndThenInstalls) {
    StartBare();
    AppPreLoad::main().RunCheckApp();
    std::set<std::string> titles;
    // The clock keeps to real time, as in the program, so that the download's pace is the server's.
    auto last = std::chrono::steady_clock::now();
    for (int turn = 0; !Driver::Find("btnPlay"); ++turn) {
        ASSERT_LT(turn, 200'000) << "the pack never arrived";
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        const auto now = std::chrono::steady_clock::now();
        game->engine().Step(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        // Collected only while the pack screen is up. One title such as "37% 2.00MB/s 4.0M" fits
        // the pattern below, which asks for 10 to 59 percent.
        if (Driver::Find("UICloudResController")) titles.insert(Driver::TextOf("textTitle"));
    }
    // Well before the end, so that it was there to be seen.
    EXPECT_THAT(titles, testing::Contains(testing::ContainsRegex("^[1-5][0-9]% .*/s 4.0M$")));
    EXPECT_EQ(CloudRes::main().GetResLocalVersion(), "1.0.1");
    EXPECT_EQ(files::Read(files::Path(CloudRes::rootPath()) / "weight.bin").value_or("").size(), 4u << 20);
}

}  // namespace
}  // namespace pintu
