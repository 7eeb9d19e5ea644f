/*
 * Runs the index maker over a throwaway folder tree and compares the JSON it leaves there with
 * exact strings. A test lays down files, calls the maker, then reads an index back through the
 * parser, so whitespace in the file plays no part.
 */
#include <gmock/gmock.h>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "support/TempFolder.h"
#include "tooling/index/MakeResConfig.h"

namespace pintu {
namespace {

class MakeResConfigTest : public testing::Test {
protected:
    void Add(std::initializer_list<const char*> names) {
        for (const char* name : names) folder.Write(name, "");
    }
    bool Make() {
        // Only the key Board gets a border. Other keys give a single space, and the expected
        // indexes then carry no "board" entry.
        const auto borderOfKey = [](const std::string& key) { return key == "Board" ? "1,2,3,4" : " "; };
        return MakeResConfig(folder.path() / "Res/", folder.path() / "Pack", borderOfKey).MakeConfigPrefabAndImage();
    }
    std::string Index(const char* name) {
        const auto text = files::Read(folder.path() / name);
        // "absent" keeps an index that was not written apart from an empty one, which reads "{}".
        return text ? Json::Parse(*text, name).Dump() : "absent";
    }

    TempFolder folder;
};

TEST_F(MakeResConfigTest, KeysEveryTemplateAndPictureByFileName) {
    Add({"Res/App/Prefab/A/Home.prefab", "Res/App/Prefab/B/Home.prefab", "Res/Prefab/Row.prefab", "Res/Prefab/a.txt",
         "Res/App/UI/A/Sky.jpg", "Res/App/UI/Z/Sky.png", "Res/App/UI/Loud.PNG", "Res/UI/Kit/Board.png",
         "Pack/image/Cow.png"});
    // The link leads back to Res/UI, so a walk that followed it would meet Kit again and again.
    std::filesystem::create_directory_symlink("..", folder.path() / "Res/UI/Kit/loop");
    ASSERT_TRUE(Make());

    EXPECT_EQ(Index("Res/ConfigData/Prefab/ConfigPrefabApp.json"), R"({"Home":"App/Prefab/B/Home.prefab"})");
    EXPECT_EQ(Index("Res/ConfigData/Prefab/ConfigPrefabAppCommon.json"), "{}");
    EXPECT_EQ(Index("Res/Prefab/ConfigPrefab.json"), R"({"Row":"Prefab/Row.prefab"})");
    // Loud.PNG is left out: its upper-case ending does not count as a picture's.
    EXPECT_EQ(Index("Res/ConfigData/Image/ImageResApp.json"), R"({"Sky":{"path":"App/UI/A/Sky.jpg"}})");
    EXPECT_EQ(Index("Res/ConfigData/Image/ImageResAppCommon.json"), "absent");
    EXPECT_EQ(Index("Res/UI/ImageResDefault.json"), R"({"Board":{"board":"1,2,3,4","path":"UI/Kit/Board.png"}})");
    EXPECT_EQ(Index("Pack/ImageResCloudRes.json"), R"({"Cow":{"path":"image/Cow.png"}})");
}

TEST_F(MakeResConfigTest, RewritesAnIndexOnlyWhenItChanges) {
    Add({"Res/Prefab/Row.prefab"});
    ASSERT_TRUE(Make());
    const auto index = folder.path() / "Res/Prefab/ConfigPrefab.json";
    // An hour's difference shows a rewrite even where file times are coarse.
    const auto past = last_write_time(index) - std::chrono::hours(1);
    last_write_time(index, past);
    ASSERT_TRUE(Make());
    EXPECT_TRUE(last_write_time(index) == past);

    files::Remove(folder.path() / "Res/Prefab/Row.prefab");
    ASSERT_TRUE(Make());
    EXPECT_EQ(Index("Res/Prefab/ConfigPrefab.json"), "{}");
}

TEST_F(MakeResConfigTest, ReportsEachIndexThatFailsAndWritesTheRest) {
    // Res/ConfigData is a plain file here, so no folder can be made under that name, and the byte
    // 0xff cannot occur in UTF-8 text.
    Add({"Res/ConfigData", "Res/Prefab/\xff.prefab", "Res/UI/Dot.png"});
    const LogCapture log;
    EXPECT_FALSE(Make());
    EXPECT_THAT(log.text(Log::Level::Error),
                testing::AllOf(testing::HasSubstr("ConfigData"), testing::HasSubstr("ConfigPrefab.json")));
    EXPECT_EQ(Index("Res/UI/ImageResDefault.json"), R"({"Dot":{"path":"UI/Dot.png"}})");
}

}  // namespace
}  // namespace pintu
