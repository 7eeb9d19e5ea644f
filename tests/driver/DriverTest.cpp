#include <gmock/gmock.h>

#include "engine/core/Json.h"
#include "support/Program.h"
#include "support/TempFolder.h"

namespace pintu {
namespace {

using testing::HasSubstr;

TEST(Programs, TheDriverAnswersEveryLineAndGoesOnAfterABadOne) {
    const TempFolder folder;
    const std::string shot = folder.path() / "a shot.png";
    const ProgramResult run =
        RunProgram("pintu-drive", {"--data", folder.path(), "--size", "480x800"},
                   "wait 1\ntap nobody\nwait soon\nfly\ntap btnYes\nprefs\ncalls\ntree\nshot " + shot + "\n");
    EXPECT_EQ(run.status, 1);
    std::vector<Json> answers;
    std::string verdicts;
    for (const std::string& line : Split(Trim(run.out), '\n')) {
        verdicts += answers.emplace_back(Json::Parse(line, "the driver's answer"))["ok"].Bool() ? '+' : '-';
    }
    ASSERT_EQ(verdicts, "+---+++++") << run.err;
    EXPECT_THAT(answers[1]["error"].String(), HasSubstr("nobody"));
    EXPECT_EQ(answers[5]["prefs"]["KEY_DISABLE_UIPRIVACY"].Int(), 1);
    EXPECT_THAT(answers[6]["calls"].Dump(), HasSubstr(R"("method":"OnPrivacyFinish","args":[])"));
    EXPECT_THAT(answers[7]["objects"].Dump(),
                HasSubstr(R"("path":"AppScene/Canvas","components":["CanvasScaler","Canvas"])"));
    EXPECT_TRUE(files::IsFile(shot));
}

TEST(Programs, TheGameSaysWhatIsWrongWithItsOptionsOrItsDisplay) {
    const TempFolder folder;
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--edition", "chess"}, "chess"},      {{"--size", "0x7"}, "0x7"},
        {{"--set", "colour=red"}, "colour"},    {{"--settings", folder.Write("bad.json", "{")}, "bad.json"},
        {{"--data", folder.path()}, "display"},
    };
    for (const auto& [arguments, complaint] : cases) {
        const ProgramResult run = RunProgram("pintu", arguments);
        EXPECT_TRUE(run.status > 0 && run.status < 128) << complaint << ": " << run.status;
        EXPECT_THAT(run.err, HasSubstr(complaint));
    }
}

}  // namespace
}  // namespace pintu
