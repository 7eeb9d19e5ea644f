/*
 * Packs archives in memory, unpacks them through the shared ZipLib and checks the result, the
 * files left behind, the percentage and the log. The fixture's Unpack carries each job: it sets
 * the finish handler, starts the work, then steps the engine so that the outcome can arrive. The
 * tests run from sound archives to entries that point outside the folder, archives beyond the
 * limits and damaged bytes.
 */
#include <gmock/gmock.h>

#include "app/media/ZipLib.h"
#include "engine/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "services/ZipMaker.h"
#include "support/TempFolder.h"

namespace pintu {
namespace {

using Kind = ZipEntry::Kind;

class ZipLibTest : public testing::Test {
protected:
    std::optional<bool> Unpack(const Bytes& zip, const ZipLimits& limits = {}) {
        // Stays empty if no outcome arrives within the steps below, and then equals neither true
        // nor false, so a silent job fails either expectation.
        std::optional<bool> result;
        ZipLib::main().onFinish = {ZipLib::main(), [&](bool isSuccess) { result = isSuccess; }};
        ZipLib::main().UnZipFile(folder.Write("in.zip", zip), out, limits);
        engine.StepFor(0.1);
        return result;
    }

    TempFolder folder;
    // Built from folder, so it must be declared after it. The engine comes last and is therefore
    // destroyed before the folder.
    const files::Path out = folder.path() / "out";
    Engine engine{{}};
};

TEST_F(ZipLibTest, KeepsTheFoldersAndCountsEachJobAfresh) {
    const Bytes large(1 << 20, 'x');
    EXPECT_EQ(Unpack(MakeZip({{"a/"}, {"a/b/猫.txt", large}, {"empty/"}, {"nothing"}})), true);
    EXPECT_TRUE(files::Read(out / "a/b/猫.txt") == large);
    EXPECT_EQ(files::Read(out / "nothing"), "");
    EXPECT_TRUE(files::IsFolder(out / "empty"));
    EXPECT_EQ(ZipLib::main().GetPercent(), 100);

    EXPECT_EQ(Unpack(MakeZip({})), true);
    // An empty archive succeeds, yet the percentage is 0: the 100 of the job before it is not
    // carried over.
    EXPECT_EQ(ZipLib::main().GetPercent(), 0);
}

TEST_F(ZipLibTest, HostileArchiveWritesNothing) {
    const ZipEntry hostile[] = {
        {"../escaped", "x"},
        {"a/../../escaped", "x"},
        {(folder.path() / "escaped").string(), "x"},
        {"link", "..", Kind::Link},
    };
    for (const ZipEntry& entry : hostile) {
        const LogCapture log;
        // The harmless entry comes first, so an empty output folder shows that nothing is written
        // before a later entry is refused. The last entry would pass through the link if that were
        // made.
        EXPECT_EQ(Unpack(MakeZip({{"harmless", "x"}, entry, {"link/escaped", "x"}})), false) << entry.name;
        EXPECT_THAT(log.text(Log::Level::Error), testing::HasSubstr(entry.name));
        EXPECT_TRUE(files::List(out).empty());
        EXPECT_FALSE(files::IsFile(folder.path() / "escaped"));
    }
}

TEST_F(ZipLibTest, AnArchiveBeyondTheLimitsWritesNothing) {
    const ZipLimits limits{.mostBytes = 1 << 20, .mostRatio = 20};
    std::vector<ZipEntry> manyEmpty;
    // Each takes a block of the disk: 257 of them more than the megabyte.
    for (int i = 0; i <= 256; ++i) manyEmpty.push_back({fmt::format("empty{}", i)});
    // 716,800 bytes: one fits into the 1,048,576 allowed, two make 1,433,600. They are stored
    // unsqueezed, so the ratio plays no part.
    const Bytes within(700 << 10, '\0');
    const struct {
        const char* name;
        std::vector<ZipEntry> entries;
        bool isRefused;
    } cases[] = {
        {"a squeezed megabyte", {{"bomb", Bytes(1 << 20, 'x')}}, true},
        {"a squeezed small text", {{"small", Bytes(64 << 10, ' ')}}, false},
        {"beyond all together", {{"one", within, Kind::Stored}, {"two", within, Kind::Stored}}, true},
        {"just within", {{"one", within, Kind::Stored}}, false},
        {"a block for each entry", manyEmpty, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Files from an accepted case would otherwise still be there when a later case expects an
        // empty folder.
        files::Remove(out);
        const LogCapture log;
        EXPECT_EQ(Unpack(MakeZip(test.entries), limits), !test.isRefused);
        if (!test.isRefused) continue;
        // The last entry is the one that crosses a limit, as "two" does after "one", and the log
        // has to name it.
        EXPECT_THAT(log.text(Log::Level::Error), testing::HasSubstr(test.entries.back().name));
        EXPECT_TRUE(files::List(out).empty());
    }
}

TEST_F(ZipLibTest, DamageIsReportedAsFailure) {
    // Stored entries keep their text readable in the archive, so a word can be swapped for another
    // of the same length. The offsets still hold and the content no longer matches its checksum.
    const Bytes good = MakeZip({{"first", "sound", Kind::Stored}, {"second", "whole", Kind::Stored}});
    EXPECT_EQ(Unpack(ReplaceAll(good, "whole", "holed")), false);
    // One of the two entries was unpacked before the second failed.
    EXPECT_EQ(ZipLib::main().GetPercent(), 50);
    // Half the file lacks the central directory, which a zip keeps at its end.
    EXPECT_EQ(Unpack(good.substr(0, good.size() / 2)), false);
    EXPECT_EQ(Unpack("<html>"), false);

    // Both headers claim 16 bytes for a megabyte.
    const Bytes bomb = ReplaceAll(MakeZip({{"bomb", Bytes(1 << 20, 'x')}}), {"\0\0\x10\0", 4}, {"\x10\0\0\0", 4});
    EXPECT_EQ(Unpack(bomb), false);
    // No more than the claimed size may reach the disk, whatever the data expands to; a missing
    // file counts as empty.
    EXPECT_LE(files::Read(out / "bomb").value_or("").size(), 16u);

    // Where the folder cannot be made, the unpacking throws beside the frame loop: a failed pack, and no fault.
    files::Remove(out);
    folder.Write("out", "a file in the folder's place");
    const LogCapture log;
    EXPECT_EQ(Unpack(good), false);
    EXPECT_THAT(log.text(Log::Level::Error),
                testing::HasSubstr("the unpacking of " + (folder.path() / "in.zip").string()));
    EXPECT_THAT(Faults::main().Take(), testing::ElementsAre());
}

}  // namespace
}  // namespace pintu
