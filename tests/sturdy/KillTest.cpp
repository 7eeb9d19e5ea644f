#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "app/RunOptions.h"
#include "engine/storage/Sqlite.h"
#include "platform/pack/PackInstaller.h"
#include "services/Routes.h"
#include "services/ZipMaker.h"
#include "support/Program.h"

namespace pintu {
namespace {

using nlohmann::json;

/// Hears of the writing that goes on directly in one folder.
class FolderWatch {
public:
    explicit FolderWatch(const files::Path& folder) {
        inotify_add_watch(events_.fd, folder.c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO | IN_DELETE);
    }
    ~FolderWatch() { close(events_.fd); }

    /// Waits a little, and answers how often files whose name begins so have changed since the last call.
    int Changes(std::string_view nameStart) {
        alignas(inotify_event) char buffer[4096];
        const ssize_t size = poll(&events_, 1, 20) > 0 ? read(events_.fd, buffer, sizeof buffer) : 0;
        int changes = 0;
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            changes += event->len > 0 && std::string_view(event->name).starts_with(nameStart);
            at += static_cast<ssize_t>(sizeof *event + event->len);
        }
        return changes;
    }

private:
    pollfd events_{inotify_init1(IN_CLOEXEC), POLLIN, 0};
};

/// One profile of the stroke game lives through a row of kills. Each falls at a random moment of a write, and each
/// start has to carry on from what the kill before it has left.
class KillTest : public testing::TestWithParam<int> {
protected:
    static constexpr int kKills = 25, kPackFiles = 12;
    static constexpr size_t kPackFileSize = 30'000;
    static constexpr char kFavourites[] = "LoveWord.db";

    KillTest() {
        options.edition = "word";
        options.size = {480, 800};
        options.dataFolder = profile.path();
        options.settings.channel = "gp";
    }

    Program Start(int levels) {
        std::string script = "prefs\n";
        for (int level = 0; level < levels; ++level) script += "win\nprefs\ntree\ntap btnAddLove\ntap btnNext\n";
        return Program("pintu-drive",
                       {"--edition", "word", "--size", "480x800", "--data", profile.path(), "--set", "channel=gp",
                        "--set", "cloudResUrl=" + services.url() + "/pack/CloudRes.zip", "--set",
                        "cloudResVersionUrl=" + services.url() + "/pack/version.json"},
                       script);
    }

    void PublishNewPack() {
        const std::string version = fmt::format("1.0.{}", ++packNumber);
        std::vector<ZipEntry> entries{{"CloudRes/version.json", json{{"version", version}}.dump()}};
        for (int file = 0; file < kPackFiles; ++file) {
            entries.push_back(
                {fmt::format("CloudRes/{}-{}", version, file), Bytes(kPackFileSize, 'x'), ZipEntry::Kind::Stored});
        }
        PublishPack(services, version, MakeZip(entries));
    }

    /// Holds the run's answers, and the files it has left, against all that earlier answers have promised.
    void ExpectNothingLost(const ProgramResult& run) {
        EXPECT_THAT(run.err, testing::Not(testing::HasSubstr("error")));
        std::istringstream lines(run.out);
        std::string tapped, lastTapped;
        int answers = 0, lastTapAnswer = -1;
        for (std::string line; std::getline(lines, line) && !lines.eof(); ++answers) {
            const json answer = json::parse(line);
            ASSERT_TRUE(answer["ok"]) << line;
            if (!tapped.empty() && !favourites.erase(tapped)) favourites.insert(tapped);
            if (!tapped.empty()) {
                lastTapped = tapped;
                lastTapAnswer = answers;
            }
            tapped = answer.contains("objects") ? CharacterOf(answer["objects"]) : "";
            if (answer.contains("prefs")) ExpectProgressKept(answer["prefs"]);
        }

        // A tap that was never answered may or may not have been stored. So may the last one that was, when no win
        // came after it: its write goes on beside the frame loop, and the next win waits for it.
        const std::set<std::string> stored = StoredFavourites();
        for (const std::string& uncertain : {tapped, lastTapAnswer >= answers - 2 ? lastTapped : std::string()}) {
            if (uncertain.empty()) continue;
            if (stored.contains(uncertain)) favourites.insert(uncertain);
            if (!stored.contains(uncertain)) favourites.erase(uncertain);
        }
        EXPECT_EQ(stored, favourites);
        ExpectWholePack();
    }

    static std::string CharacterOf(const json& objects) {
        for (const json& object : objects) {
            if (object.value("path", "").find("/btnTitle") != std::string::npos && object.contains("text"))
                return object["text"];
        }
        return "no title";
    }

    void ExpectProgressKept(const json& prefs) {
        for (const auto& [key, value] : progress.items()) EXPECT_GE(prefs.value(key, -1), value) << key;
        for (const auto& [key, value] : prefs.items()) {
            if (key.starts_with("KEY_GAME_STATUS_ITEM") || key.starts_with("KEY_GAME_LEVEL_PLACE_FINISH"))
                progress[key] = value;
        }
    }

    /// Read from a copy, so that rolling back a torn write is left to the game's next start.
    std::set<std::string> StoredFavourites() const {
        const TempFolder copy;
        for (const files::Path& file : files::List(options.folders().data)) {
            if (file.filename().string().starts_with(kFavourites)) copy.Write(file.filename(), *files::Read(file));
        }
        SqliteDatabase database;
        database.Open(copy.path() / kFavourites);
        std::set<std::string> ids;
        for (SqliteQuery rows = database.Query("select id from table_items"); rows.Step();) ids.insert(rows.Text(0));
        return ids;
    }

    void ExpectWholePack() {
        const files::Path pack = options.folders().cache / "CloudRes";
        const std::string version = json::parse(files::Read(pack / "version.json").value_or("{}")).value("version", "");
        ASSERT_TRUE(version.starts_with("1.0.")) << "the pack is gone";
        const int before = std::exchange(installedNumber, std::stoi(version.substr(4)));
        EXPECT_GE(installedNumber, before);
        // Its files, its version and the list of what it was installed with.
        EXPECT_EQ(files::List(pack).size(), kPackFiles + 2u);
        EXPECT_TRUE(PackInstaller(pack).IsWhole());
        for (int file = 0; file < kPackFiles; ++file)
            EXPECT_EQ(files::Read(pack / fmt::format("{}-{}", version, file)).value_or("").size(), kPackFileSize);
    }

    TempFolder profile;
    RunOptions options;
    LoopbackServices services;
    int packNumber = 0, installedNumber = 0;
    json progress = json::object();
    std::set<std::string> favourites;
};

TEST_P(KillTest, EachNextStartWorksAndNothingStoredIsLost) {
    PublishNewPack();
    ExpectNothingLost(Start(4).Wait());
    ASSERT_EQ(favourites.size(), 4u);
    ASSERT_GT(progress.size(), 4u);

    struct Target {
        files::Path folder;
        const char* nameStart;
        /// The kill follows one of the first so many changes, within so many microseconds.
        int changes, delay;
    };
    const Target targets[] = {{options.folders().data, "preferences", 12, 300},
                              {options.folders().data, kFavourites, 10, 300},
                              {options.folders().cache, "CloudRes", 9, 3000}};
    std::mt19937 chance(GetParam());
    for (int kill = 0; kill < kKills && !HasFailure(); ++kill) {
        const Target& target = targets[(GetParam() + kill) % std::size(targets)];
        SCOPED_TRACE(fmt::format("kill {}, at {}", kill, target.nameStart));
        if (target.folder == options.folders().cache) PublishNewPack();
        FolderWatch watch(target.folder);
        Program game = Start(20);
        for (int left = 1 + chance() % target.changes; left > 0 && !game.hasEnded();)
            left -= watch.Changes(target.nameStart);
        std::this_thread::sleep_for(std::chrono::microseconds(chance() % target.delay));
        const ProgramResult run = game.Kill();
        EXPECT_EQ(run.status, 128 + SIGKILL) << "it never wrote there\n" << run.err;
        ExpectNothingLost(run);
    }

    const ProgramResult last = Start(1).Wait();
    EXPECT_EQ(last.status, 0) << last.err;
    ExpectNothingLost(last);
    EXPECT_EQ(installedNumber, packNumber);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(profile.path())) {
        const std::string name = entry.path().filename();
        EXPECT_THAT(name, testing::Not(testing::ContainsRegex(R"(^preferences.*\.part|\.damaged|^CloudRes\.)")));
    }
}
INSTANTIATE_TEST_SUITE_P(TwoHundredKills, KillTest, testing::Range(0, 8));

}  // namespace
}  // namespace pintu
