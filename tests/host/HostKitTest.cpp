/*
 * Checks the calls that pass through the host layer: how a wrong call is reported, which addresses
 * may be opened, which packaged files may be read, and how a picture is decoded. Some tests go
 * through the FileUtil wrapper and others call the host class by name, which shows what the
 * wrapper does not. The decoder keeps its last size between calls, so the order of those calls
 * matters.
 */
#include "app/FileUtil.h"
#include "engine/core/Log.h"
#include "host/HostKit.h"
#include "support/GameTest.h"

namespace pintu {

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using HostKitTest = GameTest;

constexpr HostClass kFiles("com.talvex.common.FileUtil");

TEST_F(HostKitTest, AWrongCallIsAnErrorThatNamesIt) {
    StartBare();
    EXPECT_THAT([] { kFiles.Call("Format"); }, ThrowsMessage<HostError>(HasSubstr("FileUtil.Format")));
    // Arguments are counted from 1 in the message.
    EXPECT_THAT([] { kFiles.Call("ReadDataAsset", 7); }, ThrowsMessage<HostError>(HasSubstr("argument 1")));
    EXPECT_THAT([] { kFiles.Call<int>("FileIsExistAsset", "x"); }, ThrowsMessage<HostError>(HasSubstr("answer")));
}

TEST_F(HostKitTest, OnlyWebStoreAndMailAddressesAreOpened) {
    StartBare();
    const LogCapture log;
    const std::vector<std::string> good{"https://a.example/x?y=1", "HTTP://a.example", "market://details?id=a",
                                        "mailto:?subject=hi"};
    for (const auto& url : good) EXPECT_TRUE(HostKit::OpenURL(url)) << url;
    // Refused are an empty address, a scheme without a host, other schemes, a bare path, something
    // a program would take as an option, a leading space and an embedded line break.
    for (const char* url : {"", "https://", "file:///etc/passwd", "/bin/sh", "--help", "javascript:alert(1)",
                            " https://a.example", "https://a.example/\nrm"}) {
        EXPECT_FALSE(HostKit::OpenURL(url)) << url;
    }
    // The accepted addresses arrive in order and unaltered, the upper-case scheme included, and no
    // refused one is among them.
    EXPECT_EQ(game->host().OpenedLinks(), good);
}

TEST_F(HostKitTest, NoPathLeadsOutOfThePackagedFiles) {
    StartBare();
    EXPECT_TRUE(FileUtil::ReadDataAsset("GameData/common/channel.json"));
    // The last path names a file that does exist, so it is refused for its place and not for being
    // absent.
    for (const std::string& path : {std::string("../Resources/ConfigData/Color/Color.json"), std::string("GameData"),
                                    folder.Write("secret", "x").string()}) {
        EXPECT_FALSE(FileUtil::FileIsExistAsset(path)) << path;
        EXPECT_FALSE(FileUtil::ReadDataAsset(path)) << path;
    }
}

TEST_F(HostKitTest, APictureIsDecodedAndItsSizeAskedAfterwards) {
    StartBare();
    const auto pixels = FileUtil::ReadRGBDataFromByte(EncodePng(Bitmap(3, 2, PixelFormat::RGB24)));
    // The source has three bytes per pixel but the result has four: 3 x 2 x 4 = 24.
    EXPECT_EQ(pixels.value().size(), 3u * 2 * 4);
    EXPECT_EQ(kFiles.Call<int>("GetRGBDataWidth"), 3);
    EXPECT_EQ(kFiles.Call<int>("GetRGBDataHeight"), 2);
    const LogCapture log;
    EXPECT_FALSE(FileUtil::ReadRGBDataFromByte("no picture"));
    // A failed decoding resets the size, so the 3 of the picture before does not linger.
    EXPECT_EQ(kFiles.Call<int>("GetRGBDataWidth"), 0);
}

}  // namespace

}  // namespace pintu
