#include <gtest/gtest.h>

#include <fstream>
#include <thread>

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

TEST(Files, RivalWritersNeverMixAndUseUpAnAbandonedDraft) {
    const TempFolder folder;
    const files::Path file = folder.path() / "prefs";
    folder.Write("prefs.part", Bytes(9000, 'x'));
    const Bytes contents[] = {Bytes(5000, 'a'), Bytes(3000, 'b')};
    const auto write = [&](const Bytes& content) {
        for (int turn = 0; turn < 50; ++turn) {
            EXPECT_TRUE(files::WriteAtomically(file, content));
            std::ifstream stream(file);
            const Bytes found(std::istreambuf_iterator<char>(stream), {});
            EXPECT_TRUE(found == contents[0] || found == contents[1]);
        }
    };
    std::thread rival(write, contents[0]);
    write(contents[1]);
    rival.join();
    EXPECT_EQ(files::List(folder.path()), std::vector{file});
}

TEST(Files, InsideRefusesPathsThatLeaveTheRoot) {
    for (const char* path : {"", "/etc/passwd", "..", "../a", "a/../../b"})
        EXPECT_FALSE(files::Inside("/r", path)) << path;
    EXPECT_EQ(files::Inside("/r", "a/../b..c"), "/r/b..c");
}

}  // namespace
}  // namespace pintu
