/*
 * Checks the small helpers for digests, escapes, random choices, angles, arrangements and child
 * processes. Where the order of results is open, the tests compare without order or through a set.
 * The process tests run plain system programs such as sh, test and true, and pin down that
 * arguments arrive unchanged, that both streams are read together, and that failures come back as
 * values.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "app/MD5.h"
#include "app/TextUtil.h"
#include "app/Util.h"
#include "app/util/MathUtil.h"
#include "app/util/PermutationCombination.h"
#include "app/util/RunCmd.h"

namespace pintu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(Utilities, DigestsAndEscapesText) {
    // The well-known MD5 digests of the empty text and of "abc".
    EXPECT_EQ(MD5::GetMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MD5::GetMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // A space and 0x7f are escaped while "~" stays. The emoji is U+1F600, beyond 16 bits, and
    // becomes a surrogate pair: less 0x10000 it is 0xF600, whose upper ten bits 0x3d give d83d and
    // whose lower ten bits 0x200 give de00.
    EXPECT_EQ(TextUtil::GetUnicode("a 1~\x7f中😀"), R"(a\u00201~\u007f\u4e2d\ud83d\ude00)");
}

TEST(Utilities, RandomIndicesAreDistinctAndNeverMoreThanThereAre) {
    EXPECT_THAT(Util::RandomIndex(5, 5), UnorderedElementsAre(0, 1, 2, 3, 4));
    // Nine are asked for but only two exist, so both come, once each.
    EXPECT_THAT(Util::RandomIndex(2, 9), UnorderedElementsAre(0, 1));
    EXPECT_THAT(Util::RandomIndex(5, 0), IsEmpty());
}

TEST(Utilities, AnglesGoRoundThroughEveryAxisAndQuadrant) {
    // Eight steps of 45 degrees, counted from the x axis towards y. The angles run on to 315 and
    // do not turn negative, so (0, -1) gives 270. The centre is off the origin, so only the
    // difference between the points may count.
    const Vector2 directions[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(MathUtil::GetAngleOfTwoPoint({3, 4}, Vector2(3, 4) + directions[i]), 45 * i, 1e-3);
}

TEST(Utilities, ListsEveryChoiceAndArrangementOnceWhateverTheOrder) {
    using Numbers = PermutationCombination<int>;
    using Row = Numbers::Items;
    const Row items{1, 2, 3, 4};
    // A choice keeps the items' order; which choice comes first is nobody's concern.
    EXPECT_THAT(Numbers::GetCombination(items, 2),
                UnorderedElementsAre(Row{1, 2}, Row{1, 3}, Row{1, 4}, Row{2, 3}, Row{2, 4}, Row{3, 4}));
    EXPECT_THAT(Numbers::GetCombination(items, 4), ElementsAre(items));
    // There is exactly one way to choose nothing, the empty row, but no way to choose five out of
    // four.
    EXPECT_THAT(Numbers::GetCombination(items, 0), ElementsAre(IsEmpty()));
    EXPECT_THAT(Numbers::GetCombination(items, 5), IsEmpty());

    const auto isArrangementOf = [](Row arranged, Row of) { return std::ranges::is_permutation(arranged, of); };
    const std::vector<Row> all = Numbers::GetPermutation(items);
    // A set keeps equal rows once, so its size counts the different arrangements.
    EXPECT_EQ(std::set<Row>(all.begin(), all.end()).size(), 24u) << "each of the 4! arrangements, once";
    for (const Row& row : all) EXPECT_TRUE(isArrangementOf(row, items));
    // Both positions are included and count from 0: only the 2 and the 3 change places. Position 4
    // lies past the last item, so the next call gives nothing.
    EXPECT_THAT(Numbers::GetPermutation(items, 1, 2), UnorderedElementsAre(Row{1, 2, 3, 4}, Row{1, 3, 2, 4}));
    EXPECT_THAT(Numbers::GetPermutation(items, 1, 4), IsEmpty());

    const std::vector<Row> pairs = Numbers::GetPermutation(items, 2);
    // Four choices for the first place and three for the second make 12.
    EXPECT_EQ(std::set<Row>(pairs.begin(), pairs.end()).size(), 12u) << "every ordered pair of two items, once";
    for (const Row& row : pairs) EXPECT_TRUE(row.size() == 2 && row[0] != row[1]) << row[0];
}

TEST(Utilities, RunsAProgramWithItsArgumentsAsTheyAre) {
    // For "sh -c" the argument after the script is $0. It is printed whole, so no shell has split
    // it at the semicolon. The exit code 3 is a result; having no result is kept for a program
    // that could not be started, as with the folder below.
    const auto result = RunCmd::Run("sh", {"-c", "pwd; echo \"$0\" >&2; exit 3", "a; b"}, "/usr");
    ASSERT_TRUE(result);
    EXPECT_EQ(std::tie(result->exitCode, result->output, result->error), std::tuple(3, "/usr\n", "a; b\n"));
    EXPECT_FALSE(RunCmd::Run("true", {}, "/no/such/folder"));

    // True stands for exit status 0 alone: a program that fails and one that does not exist both
    // give false.
    EXPECT_TRUE(RunCmd::ExecuteProgram("true", {}));
    EXPECT_FALSE(RunCmd::ExecuteProgram("false", {}));
    EXPECT_FALSE(RunCmd::ExecuteProgram("/no/such/program", {}));
    // Read by a shell, the first would also run "b", the second "exit 0", and the third "$0" would be a name.
    EXPECT_TRUE(RunCmd::ExecuteProgram("test", {"a; b", "=", "a; b"}));
    EXPECT_FALSE(RunCmd::ExecuteProgram("test", {"-z", "x; exit 0"}));
    EXPECT_TRUE(RunCmd::ExecuteProgram("test", {"$0", "=", "$0"}));
    EXPECT_TRUE(RunCmd::ExecuteProgram("test", {"-f", "passwd"}, "/etc"));
}

TEST(Utilities, AProcessTakesInputAndPrintsOnBothStreamsWithoutStalling) {
    // Far more than a pipe holds goes to the error stream before anything reaches the output.
    auto process = RunCmd::CreateCmdProcess("sh", {"-c", "head -c 300000 /dev/zero >&2; cat; pwd"}, "/tmp");
    ASSERT_TRUE(process);
    EXPECT_TRUE(process->WriteInput("拼图\n"));
    // Without this, cat would wait for more input and ReadToEnd would not come to an end.
    process->CloseInput();
    const auto [output, error] = process->ReadToEnd();
    EXPECT_EQ(output, "拼图\n/tmp\n");
    EXPECT_EQ(error.size(), 300000u);
    EXPECT_EQ(process->WaitForExit(), 0);

    auto deaf = RunCmd::CreateCmdProcess("true", {});
    ASSERT_TRUE(deaf);
    // Once the program has ended, nobody reads its input. By default a write to such a pipe ends
    // the writing process with SIGPIPE, so WriteInput has to return false instead.
    deaf->WaitForExit();
    EXPECT_FALSE(deaf->WriteInput(std::string(100000, 'x'))) << "its input is closed, and the app lives on";
}

}  // namespace
}  // namespace pintu
