#include "platform/Share.h"
#include "support/GameTest.h"

namespace pintu {
namespace {

using ShareTest = GameTest;

TEST_F(ShareTest, AMailCarriesTheTextsAndNothingTheyMightSmuggleIn) {
    StartBare();
    Share::main().ShareWeb("email", "拼 &cc=x", "Try it", "https://a.test/?b=1");
    EXPECT_THAT(game->host().OpenedLinks(),
                testing::ElementsAre("mailto:?subject=%E6%8B%BC%20%26cc%3Dx"
                                     "&body=Try%20it%0D%0Ahttps%3A%2F%2Fa.test%2F%3Fb%3D1"));
}

}  // namespace
}  // namespace pintu
