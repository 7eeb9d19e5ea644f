/*
 * Checks the command line: which values win, which folders follow from them, and how wrong input
 * is refused. Some tests call RunOptions::Parse in this process through the helper Parse; others
 * start the built programs and judge their exit status and both output streams, since a refusal
 * has to reach the user. ReadOnlyDisk and Environment change the system for one scope and undo it
 * in their destructors. Cases that need the administrator's rights are left out or skipped without
 * them.
 */
#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "app/RunOptions.h"
#include "engine/core/Log.h"
#include "support/Program.h"
#include "support/TempFolder.h"

namespace pintu {

namespace {

// Puts a program name first, as the system does. No value means that the program may go on; a
// number is the status to end with, 0 after the help and 2 after a wrong option. The pointers are
// borrowed from the arguments and are needed only during the call.
std::optional<int> Parse(RunOptions& options, const std::vector<std::string>& arguments) {
    std::vector<const char*> argv{"pintu"};
    for (const auto& argument : arguments) argv.push_back(argument.c_str());
    return options.Parse(static_cast<int>(argv.size()), argv.data(), "");
}

TEST(RunOptions, SetWinsOverTheSettingsFileAndTheShapeChoosesThePackage) {
    const TempFolder folder;
    // The key "// note" is accepted as a remark, where an unknown key given by --set is refused.
    const std::string file = folder.Write("s.json", R"({"// note": 1, "channel": "gp", "kids": false, "language": 6})");
    RunOptions options;
    // One --set stands before the settings file and still wins over it. The services value is
    // split from its key at the first "=" only, so the "=" in the address survives.
    ASSERT_FALSE(Parse(options, {"--set", "channel=oppo", "--settings", file, "--set", "services=http://h/?a=b/",
                                 "--edition", "word", "--size", "800x480", "--data", folder.path()}));

    EXPECT_EQ(options.settings.channel, "oppo");
    EXPECT_EQ(options.settings.kids, false);
    EXPECT_EQ(options.settings.language, 6);
    EXPECT_EQ(options.settings.cloudResUrl, "http://h/?a=b/pack/CloudRes.zip");
    // 800x480 is wider than high and gives a package ending in ".pad". The folders are worked out
    // from the size when they are asked for, so the square size set next drops the ending without
    // another Parse.
    EXPECT_EQ(options.folders().data, folder.path() / "data/com.talvex.pintu.word.pad");
    options.size = {480, 480};
    EXPECT_EQ(options.folders().cache, folder.path() / "cache/com.talvex.pintu.word");
}

// A 32:9 or an 8K monitor is a size that the window draws well; the help says where the sizes end.
TEST(RunOptions, TheSizeTakesWhatTheScreenCanShowAndTheHelpSaysSo) {
    // Both limits are included: 64 and 8192 pass, 63 and 8193 do not. A third number makes the
    // whole text wrong instead of being ignored.
    const std::pair<const char*, std::optional<PixelSize>> cases[] = {
        {"5120x1440", PixelSize{5120, 1440}}, {"7680x4320", PixelSize{7680, 4320}},
        {"64x8192", PixelSize{64, 8192}},     {"63x800", std::nullopt},
        {"800x8193", std::nullopt},           {"800x600x2", std::nullopt},
    };
    for (const auto& [text, size] : cases) {
        RunOptions options;
        // Only one capture of a stream can be open at a time in GoogleTest, so it is closed again
        // before anything is checked.
        testing::internal::CaptureStderr();
        const std::optional<int> status = Parse(options, {"--size", text});
        const std::string complaint = testing::internal::GetCapturedStderr();
        // A size that is accepted gives no status at all.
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
    // Each row pairs the arguments with a part of the complaint, which names the option, key,
    // value or file at fault. In the last row the column is counted from 1: the second line has 13
    // characters up to the end of "tru", so the error is at column 14, just after them.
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
        {{"--set", "channel=nosuch"}, "the setting 'channel' takes one of xiaomi, huawei,"},
        {{"--settings", folder.Write("number.json", R"({"channel": 5})")}, "number.json: the setting 'channel'"},
        {{"--settings", folder.Write("broken.json", "{\n  \"kids\": tru\n}")},
         "broken.json: not valid JSON: error at line 2, column 14"},
    };
    for (const auto& [arguments, expected] : cases) {
        RunOptions options;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Parse(options, arguments), 2);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(expected));
    }
    // What the edition's own files say stays: blank is no choice.
    RunOptions options;
    // A blank channel passes without complaint, and the later of two --set for one key wins.
    EXPECT_FALSE(Parse(options, {"--set", "channel=", "--set", "channel=4399"}));
    EXPECT_EQ(options.settings.channel, "4399");
}

/// A disk of its own, read-only to everyone, the administrator too, for as long as this lives.
class ReadOnlyDisk {
public:
    explicit ReadOnlyDisk(files::Path folder) : folder_(std::move(folder)) {
        files::CreateFolders(folder_);
        // Mounting needs the administrator's rights. A failure is only noted here, and the test
        // asks isMounted before it uses the disk.
        isMounted_ = ::mount("pintu-test", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_RDONLY, "size=1m") == 0;
    }
    ~ReadOnlyDisk() {
        // MNT_DETACH takes the disk out of the folder tree at once, even if something still uses
        // it, so that the folder can be removed afterwards.
        if (isMounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    bool isMounted() const { return isMounted_; }

private:
    files::Path folder_;
    bool isMounted_ = false;
};

TEST(RunOptions, EveryProgramRefusesAtTheStartADataFolderThatCanNeverKeepProgressOrASettingItDoesNotKnow) {
    const TempFolder folder;
    namespace fs = std::filesystem;
    // Others may pass through this folder without listing it, which lets another account reach
    // "locked" below. Without this it would be stopped here, and the test would not show what it
    // means to.
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const files::Path file = folder.Write("a file", "");
    // The administrator's: anyone may look inside, and only the administrator may write.
    const files::Path locked = folder.path() / "locked";
    files::CreateFolders(locked);
    fs::permissions(locked, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    // Declared after the temporary folder and therefore destroyed before it: the disk has to be
    // unmounted before its folder is cleared away.
    const ReadOnlyDisk disk(folder.path() / "disk");

    // One start of a program and what it has to say. Each of the expected texts must occur in the
    // complaint; launch is what the program is started through, and is empty for a plain start.
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        std::vector<std::string> expected;
        std::vector<std::string> launch;
        // 1 stands for a data folder that cannot be used, 2 for a wrong setting.
        int status = 1;
    };
    // In the first two rows the complaint has to name the file that is in the way, even if the
    // folder asked for lies below it. The open brace is one character long, so its error is at
    // column 2, where the text breaks off.
    std::vector<Case> cases{
        {"a file", {"--data", file}, {file.string() + "/data/com.talvex.pintu.", file.string() + " is a file"}},
        {"a file on the way", {"--data", file / "below"}, {file.string() + " is a file"}},
        {"an unknown channel", {"--set", "channel=nosuch"}, {"'channel'", "'nosuch'"}, {}, 2},
        {"a channel that is a number",
         {"--settings", folder.Write("number.json", R"({"channel": 5})")},
         {"number.json: the setting 'channel'", "'5'"},
         {},
         2},
        {"a settings file that breaks off",
         {"--settings", folder.Write("open.json", "{")},
         {"open.json: not valid JSON: error at line 1, column 2"},
         {},
         2},
    };
    // Each needs the administrator; they are left out otherwise, as an account may neither mount nor play another.
    if (disk.isMounted()) {
        cases.push_back(
            {"a read-only disk", {"--data", folder.path() / "disk"}, {"disk cannot be written to: Read-only"}});
    }
    // in_place builds the Stranger inside the optional, so none is made where it is not possible,
    // and this one lives until the test ends.
    const std::optional<Stranger> stranger =
        Stranger::isPossible() ? std::optional<Stranger>(std::in_place) : std::nullopt;
    if (stranger) {
        cases.push_back({"a folder that the account may not write to",
                         {"--data", locked},
                         {locked.string() + " cannot be written to: Permission denied"},
                         stranger->launch});
    }
    // Says what was not tried, so that a passing run is not mistaken for a full one.
    if (!disk.isMounted()) std::cerr << "Left out: a read-only disk, as this account may not mount one\n";
    if (!stranger) std::cerr << "Left out: a folder that the account may not write to, as it may not play another\n";

    for (const Case& row : cases) {
        for (const char* program : {"pintu", "pintu-drive", "pintu-store", "pintu-editor"}) {
            SCOPED_TRACE(fmt::format("{}: {}", row.what, program));
            // A valid size comes first, so the row's own arguments are the only reason to refuse.
            std::vector<std::string> arguments{"--size", "540x960"};
            arguments.insert(arguments.end(), row.arguments.begin(), row.arguments.end());
            const ProgramResult result = RunProgram(program, arguments, "prefs\n", row.launch);
            EXPECT_EQ(result.status, row.status);
            // One line break means one line: the four programs share the rule that a refusal is a
            // single message, begun with the program's name.
            EXPECT_EQ(std::ranges::count(result.err, '\n'), 1) << result.err;
            EXPECT_THAT(result.err, testing::StartsWith(std::string(program) + ": "));
            for (const std::string& part : row.expected) EXPECT_THAT(result.err, testing::HasSubstr(part));
            // Nothing on the output shows that the program stopped before it did any of its work.
            EXPECT_EQ(result.out, "");
        }
    }
    // No refused start may leave anything behind in the folder.
    EXPECT_TRUE(fs::is_empty(locked));
}

TEST(RunOptions, WithoutADisplayTheWindowsSaySoAndTheEditorSaysWhatItDidInstead) {
    const TempFolder folder;
    // The bare window takes its size as a plain argument, while the game gets a data folder of its
    // own here, so that the user's real one is left alone.
    for (const auto& [program, arguments] :
         {std::pair<const char*, std::vector<std::string>>{"pintu-bare-window", {"540x960"}},
          {"pintu", {"--data", folder.path()}}}) {
        SCOPED_TRACE(program);
        const ProgramResult window = RunProgram(program, arguments);
        EXPECT_EQ(window.status, 1);
        // The system's graphics libraries may add a line of their own as they look for a display.
        EXPECT_THAT(window.err, testing::EndsWith("there is no display to open a window on: start from a desktop, or "
                                                  "set DISPLAY or WAYLAND_DISPLAY\n"));
    }
    // A missing display is no failure for the editor: it still writes the index files, says so and
    // ends with 0.
    const ProgramResult editor = RunProgram("pintu-editor", {"--data", folder.path()});
    EXPECT_EQ(editor.status, 0) << editor.err;
    const files::Path index = BuildFolder() / "content/picture/Resources/ConfigData/Image/ImageResApp.json";
    // Three steps up from ImageResApp.json pass Image and ConfigData and arrive at Resources, the
    // folder that the editor reports.
    EXPECT_THAT(editor.out, testing::HasSubstr("wrote the index files in " +
                                               index.parent_path().parent_path().parent_path().string()));
    EXPECT_THAT(editor.out, testing::HasSubstr("no display"));
}

/// Sets and unsets variables of the environment for as long as it lives.
class Environment {
public:
    // A null value unsets the variable. A name may stand in the list only once: a second entry
    // would record the first one's value as the old one, and the destructor would leave that
    // behind.
    explicit Environment(const std::vector<std::pair<const char*, const char*>>& changes) {
        for (const auto& [name, value] : changes) {
            const char* before = std::getenv(name);
            // The old value is copied, as the pointer from getenv may no longer hold it after
            // setenv.
            before_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
            value ? setenv(name, value, 1) : unsetenv(name);
        }
    }
    ~Environment() {
        // A variable that was not set before is unset again and not left empty.
        for (const auto& [name, value] : before_) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

private:
    // No value means that the variable was not set.
    std::vector<std::pair<const char*, std::optional<std::string>>> before_;
};

TEST(RunOptions, WithoutHomeTheAccountsOwnFolderHoldsTheDataWhereverTheGameIsStarted) {
    // Taken from the system's list of accounts and not from HOME, which this test changes.
    const files::Path home = getpwuid(getuid())->pw_dir;
    const TempFolder elsewhere;
    // One is unset and the other is a relative path; neither names a usable place, so both folders
    // have to follow from the home folder.
    const std::pair<const char*, const char*> noDesktopFolders[] = {{"XDG_DATA_HOME", nullptr},
                                                                    {"XDG_CACHE_HOME", "relative/cache"}};
    const files::Path child = elsewhere.path() / "child";
    const std::tuple<const char*, const char*, files::Path, files::Path> cases[] = {
        {"unset", nullptr, home / ".local/share", home / ".cache"},
        {"empty", "", home / ".local/share", home / ".cache"},
        {"not from the root", "here", home / ".local/share", home / ".cache"},
        // Within a folder that the account may write to, as a data folder that cannot be made is refused.
        {"set", child.c_str(), child / ".local/share", child / ".cache"},
    };
    for (const auto& [what, value, data, cache] : cases) {
        SCOPED_TRACE(what);
        const Environment environment({{"HOME", value}, noDesktopFolders[0], noDesktopFolders[1]});
        const auto here = std::filesystem::current_path();
        // A relative path taken as it is would end up below this folder. The old one is restored
        // right after Parse, before the checks, so that later tests start where they expect to.
        std::filesystem::current_path(elsewhere.path());
        RunOptions options;
        EXPECT_FALSE(Parse(options, {}));
        std::filesystem::current_path(here);
        EXPECT_EQ(options.folders().data, data / "com.talvex.pintu.picture.pad");
        EXPECT_EQ(options.folders().cache, cache / "com.talvex.pintu.picture.pad");
    }
    const Environment desktop({{"HOME", nullptr}, {"XDG_DATA_HOME", "/d"}, {"XDG_CACHE_HOME", "/c"}});
    // Absolute desktop folders are used without any home. The folders are only asked for here and
    // not parsed, as Parse would refuse a data folder that it cannot make.
    EXPECT_EQ(RunOptions().folders().data, "/d/com.talvex.pintu.picture.pad");
    EXPECT_EQ(RunOptions().folders().cache, "/c/com.talvex.pintu.picture.pad");
}

TEST(RunOptions, WithoutAHomeToBeFoundEveryProgramSaysSoInOneLineAndEnds) {
    if (!Stranger::isPossible()) GTEST_SKIP() << "only the system's administrator may play another account";
    const Stranger stranger;
    // The entries have the form that the env command takes: "-u NAME" drops a variable and
    // "NAME=VALUE" sets one.
    const std::vector<std::string> without = {"-u", "HOME", "-u", "XDG_DATA_HOME", "-u", "XDG_CACHE_HOME"};
    // With a data folder but not a cache folder of the desktop's, the cache has no place either.
    const std::vector<std::string> onlyData = {"-u", "HOME", "-u", "XDG_CACHE_HOME", "XDG_DATA_HOME=/tmp"};
    for (const auto& environment : {without, onlyData}) {
        for (const char* program : {"pintu", "pintu-drive", "pintu-store", "pintu-editor"}) {
            SCOPED_TRACE(program);
            auto launch = environment;
            // The changes to the environment come before the change of account, as env reads its
            // options only up to the command that it starts.
            launch.insert(launch.end(), stranger.launch.begin(), stranger.launch.end());
            const ProgramResult result = RunProgram(program, {"--size", "540x960"}, "prefs\n", launch);
            EXPECT_NE(result.status, 0);
            EXPECT_EQ(std::ranges::count(result.err, '\n'), 1) << result.err;
            EXPECT_THAT(result.err, testing::HasSubstr("no home folder"));
            // The message names the account by its number.
            EXPECT_THAT(result.err, testing::HasSubstr(std::to_string(stranger.uid)));
            EXPECT_EQ(result.out, "");
        }
    }
}

}  // namespace

}  // namespace pintu
