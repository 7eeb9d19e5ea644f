/*
 * Checks how the app reads its configuration, language, image, audio and colour data when the
 * files are edited, damaged or absent. The tests write their content through the fixture, start
 * the app with StartBare or StartAtHome, and then ask the app-wide objects behind main() for
 * results. Content and options have to be in place before the start; a configuration file written
 * later shows only after ReParseJson. The channel and the screenshot flag are changed on the
 * running app instead.
 */
#include "app/ColorConfig.h"
#include "app/Common.h"
#include "app/Config.h"
#include "app/ConfigAudio.h"
#include "app/Device.h"
#include "app/ImageRes.h"
#include "app/PackFolders.h"
#include "app/StoreBuild.h"
#include "engine/core/Log.h"
#include "support/EditedContent.h"
#include "support/GameTest.h"

namespace pintu {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ConfigTest : public GameTest {
protected:
    // The name goes without folder and extension: "config_android" becomes
    // Resources/ConfigData/config/config_android.json. The text is written as it is given, so a
    // test can pass damaged JSON too.
    void WriteConfig(const std::string& name, std::string_view json) {
        content.Write("Resources/ConfigData/config/" + name + ".json", json);
    }

    // Built from the options of the base class, which exist before the members of this class do.
    EditedContent content{options};
};

TEST_F(ConfigTest, TheShareListBringsTwinsSkipsUnsetIdsAndIsNotDoubledByReadingAgain) {
    // "weixin" and "qq" each bring a twin, "weibo" has the id "0" and is left out, and email and
    // sms follow without being configured. The "qq" object beside the platform list holds another
    // id, "own", which wins over "q" in GetShareAppId.
    WriteConfig("config_android",
                R"({"APPID": {"vivo": "7", "gp": "8"}, "SHARE": {"qq": {"id": "own", "key": "k"}, "platform": [
        {"source": "weixin", "id": "w", "key": "x"}, {"source": "weibo", "id": "0", "key": "0"},
        {"source": "qq", "id": "q", "key": "y"}]}})");
    StartBare();
    Config& config = Config::main();
    config.ReParseJson(false);

    std::vector<std::string> sources;
    for (const auto& info : config.listSharePlatform) sources.push_back(info.source);
    EXPECT_THAT(sources, ElementsAre("weixin", "weixinfriend", "qq", "qqzone", "email", "sms"));
    EXPECT_EQ(config.GetShareAppKey("weixinfriend"), "x");
    EXPECT_EQ(config.GetShareAppId("qq"), "own");
    // Left out of the list, weibo can still be asked for, and gives the "0" of the file.
    EXPECT_EQ(config.GetShareAppId("weibo"), "0");
    ASSERT_EQ(config.listAppStore.size(), 2u);
    EXPECT_EQ(config.listAppStore[0].source, "vivo");

    WriteConfig("config_android_hd", R"({"APPID": {"taptap": "pad"}})");
    // ParseJson leaves a configuration that is read already as it is, so the two stores of the
    // phone file are still there; ReParseJson drops them and reads the pad file.
    config.ParseJson(true);
    EXPECT_EQ(config.listAppStore.size(), 2u) << "a configuration is read already";
    config.ReParseJson(true);
    ASSERT_EQ(config.listAppStore.size(), 1u);
    EXPECT_EQ(config.listAppStore[0].appid, "pad");
    // The pad file has no SHARE, and two entries remain, as many as the first list held beyond its
    // platforms and their twins.
    EXPECT_THAT(config.listSharePlatform, testing::SizeIs(2));
}

TEST_F(ConfigTest, ChannelAndReviewDecideTheFlagTheAdFreeDaysAndThePack) {
    // The number of days is written as a string in the file and is read as the number 3.
    WriteConfig("config_common", R"({"NO_AD_DAY": "3", "CloudRes": {"url": "http://pack.example"}})");
    StartBare();
    // isStored is what goes in; the three fields after it are what is expected. Huawei stands here
    // twice because its answers follow the stored flag: unfinished gives 3 days, finished gives 0.
    // Taptap and oppo count as reviewed although nothing is stored for them.
    const struct {
        const char* channel;
        bool isStored, isReviewed;
        int days;
        bool hasPack;
    } cases[] = {
        {"vivo", true, true, 3, false},     {"taptap", false, true, 0, false}, {"oppo", false, true, 3, false},
        {"huawei", false, false, 3, false}, {"huawei", true, true, 0, false},  {"gp", false, false, 0, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.channel);
        Settings::main().channel = each.channel;
        Common::SetBool("app_check_finished", each.isStored);
        EXPECT_EQ(StoreBuild::appCheckHasFinished(), each.isReviewed);
        EXPECT_EQ(Config::main().NO_AD_DAY(), each.days);
        // Only the gp row has its pack below the cache folder; for the others the root is
        // GameRes/CloudRes.
        EXPECT_EQ(PackFolders::rootPath(), (each.hasPack ? options.folders().cache.string() : "GameRes") + "/CloudRes");
    }
    // The loop leaves the channel at gp, the row with a downloaded pack's root, and the pack is
    // still off while the screenshot flag is set.
    Device::main().isScreenShot = true;
    EXPECT_FALSE(PackFolders::enable());
}

TEST_F(ConfigTest, OnlyAPackageWithDotPadReadsThePadFile) {
    WriteConfig("config_android_hd", R"({"APPID": {"taptap": "pad"}})");
    // The match is on a part of the name: ".paddle" and ".ipad.b" count, while in "a.notepad" no
    // dot stands before "pad" or "ipad".
    for (const auto& [package, isPad] : {std::pair{"a.paddle", true}, {"a.ipad.b", true}, {"a.notepad", false}}) {
        options.settings.package = package;
        StartBare();
        EXPECT_EQ(Config::main().appId() == "pad", isPad) << package;
        EXPECT_EQ(Screen::main().allowsPortrait, !isPad) << package;
    }
}

TEST_F(ConfigTest, DamagedFilesAreNamedAndTheAppStartsOnDefaults) {
    // This file is valid JSON with values of the wrong type, so "no" does not switch APP_FOR_KIDS
    // off and the default, true, stands. The next one is no JSON at all, and the two after it are
    // taken away.
    WriteConfig("config_common", R"({"APP_FOR_KIDS": "no", "APP_TYPE": 3})");
    WriteConfig("config_android", "{ damaged");
    content.Remove("Packaged/GameData/common/channel.json");
    content.Remove("Resources/ConfigData/language/language.csv");
    // Has to exist before the start, as the errors are logged while the app comes up.
    const LogCapture log;
    StartAtHome();

    for (const char* file : {"config_android.json", "channel.json", "language.csv"})
        EXPECT_THAT(log.text(Log::Level::Error), HasSubstr(file));
    EXPECT_EQ(Config::main().channel(), "xiaomi");
    EXPECT_TRUE(Config::main().APP_FOR_KIDS());
    EXPECT_EQ(Config::main().appId(), "0");
    EXPECT_TRUE(Driver::Find("UIHomeDefault"));
}

TEST_F(ConfigTest, KeysAreLookedUpFromTheEditionDownToThePack) {
    // A value that says nothing lets the next file answer. For "both" the path comes from here,
    // but the board of zeros gives way to "1,2,x,4" in the default file, where the x reads as 0. A
    // blank path gives way too, and a board of two numbers counts as none.
    content.Write(
        "Resources/ConfigData/Image/ImageResApp.json",
        R"({"both": {"path": "app", "board": "0,0,0,0"}, "blank": {"path": " "}, "short": {"board": "1,2"}})");
    content.Write("Resources/UI/ImageResDefault.json",
                  R"({"both": {"path": "default", "board": "1,2,x,4"}, "blank": {"path": "default"}})");
    content.Write("Packaged/GameRes/CloudRes/ImageResCloudRes.json",
                  R"({"both": {"path": "p"}, "pack": {"path": "p"}})");
    content.Write("Packaged/GameRes/CloudRes/AudioCloudRes.json", R"({"song": "s.ogg"})");
    StartBare();

    const ImageRes& images = ImageRes::main();
    EXPECT_EQ(images.GetImage("both"), "app");
    EXPECT_EQ(images.GetImage("blank"), "default");
    // A path from the pack's index is relative to the pack, so the pack's root is put before it.
    EXPECT_EQ(images.GetImage("pack"), "GameRes/CloudRes/p");
    EXPECT_EQ(images.GetImage("none"), "");
    EXPECT_EQ(images.GetImageBoard("both"), Vector4(1, 2, 0, 4));
    EXPECT_EQ(images.GetImageBoard("short"), Vector4(0));
    EXPECT_EQ(ConfigAudio::main().GetAudio("song"), "GameRes/CloudRes/s.ogg");
    EXPECT_EQ(ConfigAudio::main().GetAudio("none"), "");
    EXPECT_EQ(ColorConfig::main().GetColor("none"), Color::Black());
}

TEST_F(ConfigTest, ThePacksIndexFilesNameOnlyFilesInsideThePack) {
    const struct {
        const char* path;
        const char* resolved;  // Empty when it is refused.
    } cases[] = {
        {"image/cow.png", "GameRes/CloudRes/image/cow.png"},
        {"image/../cow.png", "GameRes/CloudRes/cow.png"},
        {"../GameData/common/channel.json", ""},
        {"image/../../../x.png", ""},
        {"/etc/passwd", ""},
        {"..", ""},
    };
    std::string images = "{", sounds = "{";
    for (const auto& test : cases) {
        images += fmt::format(R"("{}": {{"path": "{}"}},)", test.path, test.path);
        sounds += fmt::format(R"("{}": "{}",)", test.path, test.path);
    }
    // Each entry ends in a comma; the last one is overwritten by the closing brace, which keeps
    // the JSON valid.
    images.back() = sounds.back() = '}';
    content.Write("Packaged/GameRes/CloudRes/ImageResCloudRes.json", images);
    content.Write("Packaged/GameRes/CloudRes/AudioCloudRes.json", sounds);
    StartBare();

    for (const auto& test : cases) {
        // Begun after the start and anew for each path, so the error has to come from the lookup
        // itself.
        const LogCapture log;
        EXPECT_EQ(ImageRes::main().GetImage(test.path), test.resolved);
        EXPECT_EQ(ConfigAudio::main().GetAudio(test.path), test.resolved);
        const std::string errors = log.text(Log::Level::Error);
        if (*test.resolved) {
            EXPECT_EQ(errors, "") << test.path;
        } else {
            EXPECT_THAT(errors, HasSubstr("ImageResCloudRes.json names " + std::string(test.path))) << test.path;
            EXPECT_THAT(errors, HasSubstr("AudioCloudRes.json names " + std::string(test.path))) << test.path;
        }
    }
}

}  // namespace

}  // namespace pintu
