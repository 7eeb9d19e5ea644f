#include <nlohmann/json.hpp>

#include <csignal>

#include "support/GameTest.h"
#include "support/Program.h"

namespace pintu {
namespace {

using testing::HasSubstr;

/// A refused copy says so in one line that names the program holding the folder and the folder, and does nothing else.
void ExpectRefused(const ProgramResult& run, const std::string& holder, const files::Path& data) {
    EXPECT_TRUE(run.status > 0 && run.status < 128) << run.status;
    EXPECT_EQ(std::ranges::count(run.err, '\n'), 1) << run.err;
    EXPECT_THAT(run.err, HasSubstr(" " + holder + " is already open on the data folder " + data.string() + "\n"));
    EXPECT_EQ(run.out, "");
}

/// The stored preferences, from the last answer of a driver's run.
nlohmann::json LastPrefs(const std::string& out) {
    const std::string lastLine = out.substr(out.rfind('\n', out.size() - 2) + 1);
    return nlohmann::json::parse(lastLine).value("prefs", nlohmann::json::object());
}

TEST(OneCopy, ASecondCopyIsRefusedWhileTheFirstPlaysOnAndAKilledOneLeavesTheDataFree) {
    const TempFolder profile;
    RunOptions options;
    options.dataFolder = profile.path();
    options.size = PixelSize(540, 960);
    const std::vector<std::string> onProfile{"--data", profile.path(), "--size", "540x960"};

    Program first("pintu-drive", onProfile, Program::OpenInput{});
    first.Send("prefs\n");
    first.AwaitLines(1);
    ExpectRefused(RunProgram("pintu-drive", onProfile, "win\nprefs\n"), "pintu-drive", options.folders().data);
    first.Send("win\nprefs\n");
    const ProgramResult played = first.Wait();
    ASSERT_EQ(played.status, 0) << played.err;
    const nlohmann::json won = LastPrefs(played.out);

    Program killed("pintu-drive", onProfile, Program::OpenInput{});
    killed.Send("prefs\n");
    EXPECT_EQ(LastPrefs(killed.AwaitLines(1)), won) << "the refused copy changed what the first had stored";
    EXPECT_EQ(killed.Kill().status, 128 + SIGKILL);

    const ProgramResult next = RunProgram("pintu-drive", onProfile, "prefs\n");
    EXPECT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(LastPrefs(next.out), won);
}

using OneCopyTest = GameTest;

TEST_F(OneCopyTest, EachProgramThatOpensTheGameIsRefusedWhileARunOfThisProcessHoldsItsData) {
    // The tools keep data of their own, apart from the game's.
    const std::pair<const char*, const char*> programs[] = {{"pintu", ""},
                                                            {"pintu-drive", ""},
                                                            {"pintu-store", "com.talvex.pintu.picture.tools"},
                                                            {"pintu-editor", "com.talvex.pintu.picture.tools"}};
    const std::vector<std::string> onProfile{"--data", options.dataFolder, "--size", "540x960"};
    for (const auto& [program, package] : programs) {
        SCOPED_TRACE(program);
        options.settings.package = package;
        // Each start is a restart on the same data, which the lock of the run before must not hinder.
        StartBare();
        ExpectRefused(RunProgram(program, onProfile), program_invocation_short_name, options.folders().data);
    }
    Stop();
    EXPECT_EQ(RunProgram("pintu-editor", onProfile).status, 0);
}

}  // namespace
}  // namespace pintu
