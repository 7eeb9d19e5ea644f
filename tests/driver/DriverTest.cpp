/*
 * Starts the project's programs with a command line and, for pintu-drive, a script, and checks
 * their exit status and what they print. The driver answers each command with one line of JSON, so
 * the tests find an answer by the place of its command in the script. Adding or removing a command
 * therefore shifts the indices used below it. One test also uses RecordingKit directly, to check
 * the record of host calls without a game.
 */
#include <gmock/gmock.h>

#include "engine/core/Json.h"
#include "engine/render/Bitmap.h"
#include "support/Program.h"
#include "support/RecordingKit.h"
#include "support/TempFolder.h"

namespace pintu {
namespace {

using testing::HasSubstr;

TEST(Programs, TheDriverAnswersEveryLineAndGoesOnAfterABadOne) {
    const TempFolder folder;
    // The blank in "a shot.png" checks that `shot` takes the whole rest of its line as the file
    // name.
    const std::string shot = folder.path() / "a shot.png", wide = folder.path() / "wide.png";
    // `resize` takes the sides that `--size` takes, up to an 8K monitor, and says the limits of a side it refuses.
    const ProgramResult run =
        RunProgram("pintu-drive", {"--data", folder.path(), "--size", "480x800"},
                   "wait 1\ntap nobody\nwait soon\nfly\ntap btnYes\nprefs\ncalls\ntree\nshot " + shot +
                       "\nresize 5120 1440\nshot " + wide + "\nresize 63 800\nresize 800 8193\n");
    // One failed command is enough for a status of 1, although later ones succeed.
    EXPECT_EQ(run.status, 1);
    std::vector<Json> answers;
    std::string verdicts;
    for (const std::string& line : Split(Trim(run.out), '\n')) {
        // Each answer becomes one character, so that a single comparison shows which commands
        // failed. Of the thirteen, 1 to 3 fail for an unknown object, a word that is no number and
        // an unknown command, and 11 and 12 for the sides 63 and 8193, each one step outside the
        // limits.
        verdicts += answers.emplace_back(Json::Parse(line, "the driver's answer"))["ok"].Bool() ? '+' : '-';
    }
    // Has to be an ASSERT: the lines below index the answers up to 12.
    ASSERT_EQ(verdicts, "+---+++++++--") << run.err;
    EXPECT_THAT(answers[1]["error"].String(), HasSubstr("nobody"));
    EXPECT_EQ(answers[5]["prefs"]["KEY_DISABLE_UIPRIVACY"].Int(), 1);
    EXPECT_THAT(answers[6]["calls"].Dump(), HasSubstr(R"("method":"OnPrivacyFinish","args":[])"));
    // The fallback of -1 keeps a missing field from passing for 0.
    EXPECT_EQ(answers[6]["dropped"].Int(-1), 0);
    EXPECT_THAT(answers[7]["objects"].Dump(),
                HasSubstr(R"("path":"AppScene/Canvas","components":["CanvasScaler","Canvas"])"));
    EXPECT_TRUE(files::IsFile(shot));
    for (const size_t refused : {11, 12}) EXPECT_THAT(answers[refused]["error"].String(), HasSubstr("from 64 to 8192"));
    // The limit of 8192 lets the picture through unscaled, so that its true size can be compared.
    // A file that is not there becomes empty bytes, which are refused as a picture.
    const auto picture = DecodePicture(files::Read(wide).value_or(""), wide, 8192);
    ASSERT_TRUE(picture);
    EXPECT_EQ(PixelSize(picture->width, picture->height), PixelSize(5120, 1440));
}

// A soak that never asks for the calls would otherwise grow with every game, as if the game leaked.
TEST(Programs, TheDriversRecordOfHostCallsKeepsTheLatestAndCountsTheDropped) {
    RecordingKit host({});
    const auto callNumber = [&](int number) { host.Call({"com.talvex.common.CommonAd", "InitPlatform", {number}}); };
    // With 25 calls too many, the oldest, numbers 0 to 24, fall out. The first one kept then
    // carries 25 and the last one made - 1.
    const int made = static_cast<int>(RecordingKit::kKeptCalls) + 25;
    for (int number = 0; number < made; ++number) callNumber(number);
    EXPECT_EQ(host.droppedCalls(), 25u);
    EXPECT_EQ(host.CallsTo("InitPlatform").size(), RecordingKit::kKeptCalls);
    // Taking the calls also empties the record and sets the dropped count back to 0, which is why
    // the one call made afterwards is found alone.
    const std::vector<HostCall> calls = host.TakeCalls();
    ASSERT_EQ(calls.size(), RecordingKit::kKeptCalls);
    EXPECT_EQ(calls.front().Arg<int>(0), 25);
    EXPECT_EQ(calls.back().Arg<int>(0), made - 1);
    EXPECT_EQ(host.droppedCalls(), 0u);
    callNumber(made);
    ASSERT_EQ(host.TakeCalls().size(), 1u);

    // Each game makes some fifty calls, so that many games without `calls` fill the record.
    const TempFolder folder;
    std::string script = "wait 3\ntap btnYes\nwait 3\n";
    // At some fifty calls a game, kKeptCalls / 25 games make about twice what the record holds,
    // which leaves room for games that make fewer.
    for (size_t game = 0; game < RecordingKit::kKeptCalls / 25; ++game) script += "win\n";
    const ProgramResult run = RunProgram("pintu-drive", {"--data", folder.path()}, script + "calls\nwin\ncalls\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Split(Trim(run.out), '\n');
    ASSERT_GE(lines.size(), 3u);
    // The script ends in `calls`, `win`, `calls`, so the full record is third from the end. The
    // last answer holds just what came after it was taken, hence nothing dropped but not empty.
    const Json full = Json::Parse(lines[lines.size() - 3], "the driver's answer");
    const Json next = Json::Parse(lines.back(), "the driver's answer");
    EXPECT_EQ(full["calls"].items().size(), RecordingKit::kKeptCalls);
    EXPECT_GT(full["dropped"].Int(), 0);
    EXPECT_EQ(next["dropped"].Int(-1), 0);
    EXPECT_FALSE(next["calls"].items().empty());
}

TEST(Programs, TheDriverOpensTheScreensThatTheGameNeverOpensItself) {
    const TempFolder folder;
    const std::pair<const char*, const char*> screens[] = {{"shop", "UIShop"},
                                                           {"stores", "UIComment"},
                                                           {"favourites", "UILoveController"},
                                                           {"data-use", "UIPrivacyDataGuide"}};
    std::string script = "wait 4\ntap btnYes\nwait 3\n";
    // Five commands a screen, after three that lead into the game. The tree of screen i is thus
    // answer 3 + i * 5 + 2, which is 5, 10, 15 and 20, and with the bad `open` at the end there
    // are 24 answers.
    for (const auto& [name, view] : screens) script += fmt::format("open {}\nwait 1\ntree\nback\nwait 1\n", name);
    const ProgramResult run =
        RunProgram("pintu-drive", {"--data", folder.path(), "--edition", "word"}, script + "open everything\n");
    // The unknown screen at the end of the script must fail, so the status has to be 1.
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> answers = Split(Trim(run.out), '\n');
    ASSERT_EQ(answers.size(), 3 + std::size(screens) * 5 + 1) << run.err;
    for (size_t i = 0; i < std::size(screens); ++i) {
        EXPECT_THAT(answers[3 + i * 5 + 2], HasSubstr(fmt::format(R"("{}")", screens[i].second))) << screens[i].first;
    }
    EXPECT_THAT(answers.back(), HasSubstr("there is no screen everything"));
}

TEST(Programs, TheGameSaysWhatIsWrongWithItsOptionsOrItsDisplay) {
    const TempFolder folder;
    // The last case passes nothing but a data folder, so its complaint has to be about the display
    // and not about an option.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--edition", "chess"}, "chess"},      {{"--size", "0x7"}, "0x7"},
        {{"--set", "colour=red"}, "colour"},    {{"--settings", folder.Write("bad.json", "{")}, "bad.json"},
        {{"--data", folder.path()}, "display"},
    };
    for (const auto& [arguments, complaint] : cases) {
        const ProgramResult run = RunProgram("pintu", arguments);
        // By convention 128 and above stand for death by a signal, as 139 does for a segmentation
        // fault, so a crash does not count as a complaint.
        EXPECT_TRUE(run.status > 0 && run.status < 128) << complaint << ": " << run.status;
        EXPECT_THAT(run.err, HasSubstr(complaint));
    }
}

TEST(Programs, EveryProgramEndsWithTwoOnABadCommandLineAndExplainsItselfOnHelp) {
    const std::pair<const char*, const char*> programs[] = {
        {"pintu", "picture jigsaws"},         {"pintu-drive", "docs/testing.md"},
        {"pintu-store", "store screenshots"}, {"pintu-editor", "index files"},
        {"pintu-services", "web services"},   {"pintu-bench", "Measures"},
        {"pintu-index", "RESOURCES_FOLDER"},  {"pintu-bare-window", "WIDTHxHEIGHT"},
    };
    // A bad option must be named on standard error with status 2, while help goes to standard
    // output with status 0.
    for (const auto& [program, help] : programs) {
        const ProgramResult wrong = RunProgram(program, {"--bogus"});
        EXPECT_EQ(wrong.status, 2) << program;
        EXPECT_THAT(wrong.err, HasSubstr("--bogus")) << program;
        const ProgramResult asked = RunProgram(program, {"--help"});
        EXPECT_EQ(asked.status, 0) << program;
        EXPECT_THAT(asked.out, HasSubstr(help)) << program;
    }
    // A command line that lacks a needed part counts as a bad one too.
    EXPECT_EQ(RunProgram("pintu-services", {"--pack"}).status, 2);
    EXPECT_EQ(RunProgram("pintu-index", {}).status, 2);
}

}  // namespace
}  // namespace pintu
