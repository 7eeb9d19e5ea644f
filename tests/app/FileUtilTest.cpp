/*
 * Checks how files are found, named, copied and deleted. The first two tests start the app on
 * edited options, because the lookup order and the tools' folders depend on the platform flags and
 * the product folder. The others call FileUtil directly on temporary folders and mostly try what
 * could destroy data: links that lead out of a folder, and copies whose source and destination
 * overlap.
 */
#include "app/Device.h"
#include "app/FileUtil.h"
#include "app/ResManager.h"
#include "engine/core/Log.h"
#include "support/EditedContent.h"
#include "support/GameTest.h"

namespace pintu {

namespace {

using FileUtilTest = GameTest;

TEST_F(FileUtilTest, AResourceComesBeforeAPackagedFileInEveryBuild) {
    const EditedContent content(options);
    content.Write("Resources/x/both.txt", "resource");
    content.Write("Packaged/x/both.json", "packaged");
    content.Write("Packaged/x/one.json", "packaged");
    for (const Platform2& flags : {Platform2::Android(), Platform2::DesktopPlayer()}) {
        // The flags are read from the options, so they are set before each start.
        options.flags = flags;
        StartBare();
        // The resource is found although it ends in .txt and .json was asked for: resources are
        // matched without their extension. The packaged file of the exact name comes second.
        EXPECT_EQ(FileUtil::ReadStringAuto("x/both.json"), "resource");
        EXPECT_EQ(FileUtil::ReadStringAuto("x/one.json"), "packaged");
        EXPECT_EQ(FileUtil::ReadStringAuto(folder.Write("plain.json", "plain")), "plain");
        // An empty file gives no value rather than an empty string.
        EXPECT_FALSE(FileUtil::ReadStringAuto(folder.Write("empty.json", "")));
        // A template exists, but is no text.
        EXPECT_TRUE(FileUtil::FileIsExist("Prefab/Home/UIHomeDefault.any"));
        EXPECT_FALSE(FileUtil::ReadDataAuto("Prefab/Home/UIHomeDefault.any"));
    }
}

TEST_F(FileUtilTest, TheToolsPreferTheDevelopersGameResourcesAndWriteBesideTheProduct) {
    options.flags = Platform2::DesktopPlayer();
    options.settings.productFolder = folder.path() / "product/";
    StartBare();
    Device::main().isScreenShot = true;
    EXPECT_EQ(ResManager::dirGameRes(), options.folders().packaged() / "GameRes");
    // Without either folder the packaged GameRes is used. The first folder stays when the second
    // is made, so the second pass also shows that the one below product/Pintu wins; in the reverse
    // order the test would fail.
    for (const char* tree :
         {"product/Common/GameResCommon/Animal", "product/Pintu/ResourceData/pintu/Animal/GameRes"}) {
        files::CreateFolders(folder.path() / tree);
        EXPECT_EQ(ResManager::dirGameRes(), folder.path() / tree);
    }
    // The output goes next to the product folder, not into it: product/ and ProjectOutPut/ share a
    // parent.
    EXPECT_EQ(ResManager::dirProjectOutPutApp(), folder.path() / "ProjectOutPut/Pintu/pintu/Animal");
}

TEST(FileUtil, OnlyTheLastDotOfTheLastSegmentStartsAnExtension) {
    // In "a/b.tar.gz" only "gz" is cut off. The dot in "com.x/file" belongs to a folder, so that
    // file has no extension and the path stays whole.
    const std::array<const char*, 4> cases[] = {
        // Path, name, extension, path without it.
        {"a/b.tar.gz", "b.tar", "gz", "a/b.tar"},
        {"plain", "plain", "", "plain"},
        {"com.x/file", "file", "", "com.x/file"},
        {"", "", "", ""},
    };
    for (const auto& [path, name, extension, stem] : cases) {
        EXPECT_EQ(FileUtil::GetFileName(path), name);
        EXPECT_EQ(FileUtil::GetFileExt(path), extension);
        EXPECT_EQ(FileUtil::GetFileBeforeExtWithOutDot(path), stem);
    }
}

TEST(FileUtil, DeletingNeverFollowsALink) {
    for (const auto erase : {FileUtil::DeleteDir, FileUtil::DeleteDirContent, FileUtil::DeleteMetaFiles}) {
        const TempFolder folder;
        // Both files end in .meta, so DeleteMetaFiles would take the outer one as well if it went
        // through a link.
        const files::Path outside = folder.Write("outside/keep.meta", "x"),
                          inside = folder.Write("dir/sub/a.meta", "x");
        std::filesystem::create_directory_symlink(outside.parent_path(), folder.path() / "dir/link");
        std::filesystem::create_directory_symlink(outside.parent_path(), folder.path() / "link");
        EXPECT_TRUE(erase(folder.path() / "dir"));
        // With the slash at the end the system resolves the link to the folder behind it, which is
        // the harder case. Whether the call reports success is left open; what counts is that the
        // outer file stays.
        erase(folder.path() / "link/");
        EXPECT_FALSE(files::IsFile(inside));
        EXPECT_TRUE(files::IsFile(outside));
    }
}

TEST(FileUtil, ReplacingAFolderByACopyNeverLosesTheOnlyOne) {
    const TempFolder folder;
    const LogCapture log;
    const std::string src = folder.path() / "src", dst = folder.path() / "dst";
    const files::Path original = folder.Write("src/sub/a", "new"), stale = folder.Write("dst/stale", "old");

    // Each of these has to be refused before anything is removed. Replacing src by src/sub would
    // delete the source along with the destination, and a copy into src/sub/again would lie within
    // what it copies. The false in CopyOneFile forbids overwriting.
    EXPECT_FALSE(FileUtil::CopyDir2(src + "-missing", dst));
    EXPECT_FALSE(FileUtil::CopyDir2(src, src));
    EXPECT_FALSE(FileUtil::CopyDir2(src + "/sub", src));
    EXPECT_FALSE(FileUtil::CopyDir(src, src + "/sub/again"));
    EXPECT_FALSE(FileUtil::CopyOneFile(original, stale, false));
    EXPECT_EQ(files::Read(stale), "old");

    EXPECT_TRUE(FileUtil::CopyDir2(src, dst));
    EXPECT_EQ(files::Read(dst + "/sub/a"), "new");
    // The copy replaces the folder and is not merged into it: what only the old one held is gone.
    EXPECT_FALSE(files::IsFile(stale));
}

}  // namespace

}  // namespace pintu
