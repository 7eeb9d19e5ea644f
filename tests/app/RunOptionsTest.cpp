#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "app/RunOptions.h"
#include "engine/core/Log.h"
#include "support/Program.h"
#include "support/TempFolder.h"

namespace pintu {

namespace {

std::optional<int> Parse(RunOptions& options, const std::vector<std::string>& arguments) {
    std::vector<const char*> argv{"pintu"};
    for (const auto& argument : arguments) argv.push_back(argument.c_str());
    return options.Parse(static_cast<int>(argv.size()), argv.data(), "");
}

TEST(RunOptions, SetWinsOverTheSettingsFileAndTheShapeChoosesThePackage) {
    const TempFolder folder;
    const std::string file = folder.Write("s.json", R"({"// note": 1, "channel": "gp", "kids": false, "language": 6})");
    RunOptions options;
    ASSERT_FALSE(Parse(options, {"--set", "channel=oppo", "--settings", file, "--set", "services=http://h/?a=b/",
                                 "--edition", "word", "--size", "800x480", "--data", folder.path()}));

    EXPECT_EQ(options.settings.channel, "oppo");
    EXPECT_EQ(options.settings.kids, false);
    EXPECT_EQ(options.settings.language, 6);
    EXPECT_EQ(options.settings.cloudResUrl, "http://h/?a=b/pack/CloudRes.zip");
    EXPECT_EQ(options.folders().data, folder.path() / "data/com.talvex.pintu.word.pad");
    options.size = {480, 480};
    EXPECT_EQ(options.folders().cache, folder.path() / "cache/com.talvex.pintu.word");
}

// A 32:9 or an 8K monitor is a size that the window draws well; the help says where the sizes end.
TEST(RunOptions, TheSizeTakesWhatTheScreenCanShowAndTheHelpSaysSo) {
    const std::pair<const char*, std::optional<PixelSize>> cases[] = {
        {"5120x1440", PixelSize{5120, 1440}}, {"7680x4320", PixelSize{7680, 4320}},
        {"64x8192", PixelSize{64, 8192}},     {"63x800", std::nullopt},
        {"800x8193", std::nullopt},           {"800x600x2", std::nullopt},
    };
    for (const auto& [text, size] : cases) {
        RunOptions options;
        testing::internal::CaptureStderr();
        const std::optional<int> status = Parse(options, {"--size", text});
        const std::string complaint = testing::internal::GetCapturedStderr();
        if (size) {
            EXPECT_FALSE(status) << text << ": " << complaint;
            EXPECT_EQ(options.size, *size) << text;
        } else {
            EXPECT_EQ(status, 2) << text;
            EXPECT_THAT(complaint, testing::HasSubstr("from 64 to 8192")) << text;
        }
    }
    RunOptions options;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Parse(options, {"--help"}), 0);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::HasSubstr("each side from 64 to 8192"));
}

TEST(RunOptions, AWrongOptionIsNamed) {
    const TempFolder folder;
    const LogCapture log;
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--size", "800"}, "--size"},
        {{"--size", "0x99999"}, "0x99999"},
        {{"--edition", "chess"}, "chess"},
        {{"--set", "kids"}, "KEY=VALUE"},
        {{"--set", "kids=perhaps"}, "'kids' takes true or false"},
        {{"--set", "colour=red"}, "'colour'"},
        {{"--set", "package=../up"}, "'package'"},
        {{"--settings", "nowhere.json"}, "nowhere.json"},
        {{"--settings", folder.Write("list.json", "[")}, "list.json"},
        {{"--settings", folder.Write("deep.json", R"({"channel": []})")}, "deep.json: the setting 'channel'"},
    };
    for (const auto& [arguments, expected] : cases) {
        RunOptions options;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Parse(options, arguments), 2);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(expected));
    }
}

/// Sets and unsets variables of the environment for as long as it lives.
class Environment {
public:
    explicit Environment(const std::vector<std::pair<const char*, const char*>>& changes) {
        for (const auto& [name, value] : changes) {
            const char* before = std::getenv(name);
            before_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
            value ? setenv(name, value, 1) : unsetenv(name);
        }
    }
    ~Environment() {
        for (const auto& [name, value] : before_) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> before_;
};

TEST(RunOptions, WithoutHomeTheAccountsOwnFolderHoldsTheDataWhereverTheGameIsStarted) {
    const files::Path home = getpwuid(getuid())->pw_dir;
    const TempFolder elsewhere;
    const std::pair<const char*, const char*> noDesktopFolders[] = {{"XDG_DATA_HOME", nullptr},
                                                                    {"XDG_CACHE_HOME", "relative/cache"}};
    const std::tuple<const char*, const char*, files::Path, files::Path> cases[] = {
        {"unset", nullptr, home / ".local/share", home / ".cache"},
        {"empty", "", home / ".local/share", home / ".cache"},
        {"not from the root", "here", home / ".local/share", home / ".cache"},
        {"set", "/home/child", "/home/child/.local/share", "/home/child/.cache"},
    };
    for (const auto& [what, value, data, cache] : cases) {
        SCOPED_TRACE(what);
        const Environment environment({{"HOME", value}, noDesktopFolders[0], noDesktopFolders[1]});
        const auto here = std::filesystem::current_path();
        std::filesystem::current_path(elsewhere.path());
        RunOptions options;
        EXPECT_FALSE(Parse(options, {}));
        std::filesystem::current_path(here);
        EXPECT_EQ(options.folders().data, data / "com.talvex.pintu.picture.pad");
        EXPECT_EQ(options.folders().cache, cache / "com.talvex.pintu.picture.pad");
    }
    const Environment desktop({{"HOME", nullptr}, {"XDG_DATA_HOME", "/d"}, {"XDG_CACHE_HOME", "/c"}});
    EXPECT_EQ(RunOptions().folders().data, "/d/com.talvex.pintu.picture.pad");
    EXPECT_EQ(RunOptions().folders().cache, "/c/com.talvex.pintu.picture.pad");
}

TEST(RunOptions, WithoutAHomeToBeFoundEveryProgramSaysSoInOneLineAndEnds) {
    if (!Stranger::isPossible()) GTEST_SKIP() << "only the system's administrator may play another account";
    const Stranger stranger;
    const std::vector<std::string> without = {"-u", "HOME", "-u", "XDG_DATA_HOME", "-u", "XDG_CACHE_HOME"};
    // With a data folder but not a cache folder of the desktop's, the cache has no place either.
    const std::vector<std::string> onlyData = {"-u", "HOME", "-u", "XDG_CACHE_HOME", "XDG_DATA_HOME=/tmp"};
    for (const auto& environment : {without, onlyData}) {
        for (const char* program : {"pintu", "pintu-drive", "pintu-store", "pintu-editor"}) {
            SCOPED_TRACE(program);
            auto launch = environment;
            launch.insert(launch.end(), stranger.launch.begin(), stranger.launch.end());
            const ProgramResult result = RunProgram(program, {"--size", "540x960"}, "prefs\n", launch);
            EXPECT_NE(result.status, 0);
            EXPECT_EQ(std::ranges::count(result.err, '\n'), 1) << result.err;
            EXPECT_THAT(result.err, testing::HasSubstr("no home folder"));
            EXPECT_THAT(result.err, testing::HasSubstr(std::to_string(stranger.uid)));
            EXPECT_EQ(result.out, "");
        }
    }
}

}  // namespace

}  // namespace pintu
