
#include "dialogs/gate/ParentGateViewController.h"
#include "support/GameTest.h"
#include "support/RootStack.h"

namespace pintu {

namespace {

class ParentGateTest : public GameTest {
protected:
    void SetUp() override {
        StartBare();
        ParentGateViewController::main().Ask({ShowRootStack(), [this](bool isRight) { passes += isRight; }});
        game->Wait(0.3);
        question = Driver::TextOf("textMath");
        ASSERT_THAT(question, testing::MatchesRegex("[3-9]X[4-9]="));
        answer = (question[0] - '0') * (question[2] - '0');
    }

    void Enter(int number) {
        for (const char digit : std::to_string(number)) game->Tap(std::string("imageNum") + digit);
    }

    std::string question;
    int answer = 0;
    int passes = 0;
};

TEST_F(ParentGateTest, AWrongAnswerIsClearedAndTheRightOnePassesOnce) {
    Enter(answer + 1);
    EXPECT_TRUE(Driver::Find("imageStatus"));
    game->Wait(1.1);
    EXPECT_FALSE(Driver::Find("imageStatus"));
    EXPECT_EQ(Driver::TextOf("imageResult0"), "");
    EXPECT_EQ(Driver::TextOf("textMath"), question);
    EXPECT_EQ(passes, 0);

    Enter(answer);
    Enter(answer + 1);
    Enter(answer);
    game->Wait(2);
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(Driver::Find("UIParentGate"));
}

TEST_F(ParentGateTest, AGateThatWasClosedNeverPasses) {
    Enter(answer);
    game->Back();
    EXPECT_FALSE(Driver::Find("UIParentGate"));
    ParentGateViewController::main().Show();
    game->Wait(2);
    EXPECT_EQ(passes, 0);
    EXPECT_TRUE(Driver::Find("UIParentGate"));
}

}  // namespace

}  // namespace pintu
