#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace pintu {
namespace {

TEST(Files, RemovingNeverFollowsALink) {
    const TempFolder folder;
    const auto precious = folder.Write("outside/precious", "x");
    folder.Write("cache/entry", "y");
    std::filesystem::create_directory_symlink(precious.parent_path(), folder.path() / "cache/link");
    std::filesystem::create_directory_symlink(precious.parent_path(), folder.path() / "link");

    EXPECT_TRUE(files::Remove(folder.path() / "cache"));
    EXPECT_TRUE(files::Remove(folder.path() / "link/"));
    EXPECT_EQ(files::List(folder.path()).size(), 1u);
    EXPECT_EQ(files::Read(precious), "x");
}

TEST(Files, InsideRefusesPathsThatLeaveTheRoot) {
    for (const char* path : {"", "/etc/passwd", "..", "../a", "a/../../b"})
        EXPECT_FALSE(files::Inside("/r", path)) << path;
    EXPECT_EQ(files::Inside("/r", "a/../b..c"), "/r/b..c");
}

}  // namespace
}  // namespace pintu
