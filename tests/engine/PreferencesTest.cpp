/*
 * Checks how settings survive from one run to the next: when they reach the disk, what becomes of
 * a damaged file and when a failed save is tried again. The Engine opens the given file for
 * Preferences::main(), changes are held in memory, a frame begins their write, and the engine's
 * end waits for the last one. The result is judged by opening the file in a second Preferences, as
 * the next run would, so the write must be finished before that.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/DiskWriter.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clock.h"
#include "support/TempFolder.h"

namespace pintu {
namespace {

TEST(Preferences, AreOnDiskOnceTheWriteThatTheFrameBeganIsMade) {
    const TempFolder folder;
    // The folder "new" does not exist yet, so the write has to make it as well.
    const auto file = folder.path() / "new/preferences.json";
    Engine engine({.preferencesFile = file});
    Preferences::main().SetInt("level", -3);
    Preferences::main().SetString("shape", "星");
    engine.Step();
    // The write may run beside the frames: after Step it is either under way or already done, and
    // both are right. Without Finish the reading below could come too early.
    EXPECT_TRUE(DiskWriter::main().isWriting() || files::IsFile(file));
    DiskWriter::main().Finish();

    Preferences nextRun;
    nextRun.Open(file);
    EXPECT_EQ(nextRun.values(), Preferences::main().values());
    EXPECT_EQ(nextRun.GetInt("level"), -3);
    // A value of another type counts as absent: "shape" holds text, so the fallback 7 comes back.
    EXPECT_EQ(nextRun.GetInt("shape", 7), 7);
}

TEST(Preferences, EveryDamagedFileIsSetAsideAndWhatIsReadableIsKept) {
    const TempFolder folder;
    const LogCapture log;
    Preferences preferences;
    // One file is cut off inside a key. One is nested 100000 deep, which could exhaust the stack
    // of a reader that called itself for each bracket. The last is valid JSON with a list among
    // its values.
    const std::string damaged[] = {R"({"level": 4, "coi)", std::string(100000, '['), R"({"level": 4, "odd": [1]})"};
    for (const std::string& content : damaged) {
        // The same name serves in each round, so the files set aside must not replace one another:
        // the second and third get a number.
        preferences.Open(folder.Write("p", content));
        preferences.SetInt("coins", 10);
        preferences.SaveUnsaved();
    }
    EXPECT_EQ(files::Read(folder.path() / "p.damaged"), damaged[0]);
    EXPECT_EQ(files::Read(folder.path() / "p.damaged2"), damaged[1]);
    EXPECT_EQ(files::Read(folder.path() / "p.damaged3"), damaged[2]);
    // The list in the last file does not cost the good number beside it.
    EXPECT_EQ(preferences.GetInt("level"), 4);

    // Too large for any run to read: a sparse file costs no disk.
    const auto huge = folder.path() / "huge";
    // One byte over the limit, so the file set aside is checked by its size and not by its
    // content.
    std::filesystem::resize_file(folder.Write("huge", "{"), files::kLargestRead + 1);
    preferences.Open(huge);
    preferences.SetInt("coins", 10);
    preferences.SaveUnsaved();
    EXPECT_FALSE(preferences.isFailing());
    EXPECT_EQ(std::filesystem::file_size(folder.path() / "huge.damaged"), files::kLargestRead + 1);
    Preferences nextRun;
    nextRun.Open(huge);
    EXPECT_EQ(nextRun.GetInt("coins"), 10);
}

TEST(Preferences, AFailedSaveIsMadeAgainAtTheNextChanceOrAfterAWhileUntilItIsWritten) {
    enum class Chance { NextChange, Pause, Exit, AWhile };
    for (const Chance chance : {Chance::NextChange, Chance::Pause, Chance::Exit, Chance::AWhile}) {
        SCOPED_TRACE(static_cast<int>(chance));
        const TempFolder folder;
        const LogCapture log;
        const auto file = folder.path() / "preferences.json";
        // Every write begins with this draft, which cannot be made while a folder has its name.
        const files::Path draft = file.string() + ".part";
        // A missing file or key reads as 0, which means "not written yet" here.
        const auto onDisk = [&file] {
            Preferences nextRun;
            nextRun.Open(file);
            return nextRun.GetInt("finished");
        };
        {
            Engine engine({.preferencesFile = file});
            ASSERT_TRUE(files::CreateFolders(draft));
            Preferences::main().SetInt("finished", 2);
            // A second of frames leaves room for many tries, but a failure has to hold back the
            // next one.
            engine.StepFor(1);
            EXPECT_FALSE(Preferences::main().isSaved());
            EXPECT_TRUE(Preferences::main().isFailing());
            EXPECT_EQ(onDisk(), 0);
            EXPECT_EQ(std::ranges::count(log.text(Log::Level::Error), '\n'), 1) << "not a try in every frame";

            ASSERT_TRUE(files::Remove(draft));
            // Half a second with the way clear must not be enough by itself, since the Exit case
            // expects the file to be unwritten below. This holds only while kRetrySeconds is
            // longer than the time stepped so far, about 1.5 seconds.
            engine.StepFor(0.5);
            if (chance == Chance::NextChange) Preferences::main().SetInt("coins", 10), engine.StepFor(0.1);
            if (chance == Chance::Pause) engine.SetPaused(true);
            if (chance == Chance::AWhile) engine.StepFor(Preferences::kRetrySeconds);
            EXPECT_EQ(Preferences::main().isSaved(), chance != Chance::Exit);
            EXPECT_EQ(Preferences::main().isFailing(), chance == Chance::Exit);
            EXPECT_EQ(onDisk(), chance == Chance::Exit ? 0 : 2);
        }
        // The engine has ended here. For Chance::Exit that end made the first successful try and
        // turned the 0 above into 2.
        EXPECT_EQ(onDisk(), 2);
    }
}

TEST(Preferences, AreWrittenInTheOrderOfTheirChangesAndTheExitWaitsForTheLast) {
    const TempFolder folder;
    const auto file = folder.path() / "preferences.json";
    {
        Engine engine({.preferencesFile = file});
        // If an older write landed after a newer one, or the exit dropped the last, a number below
        // 50 would be read.
        for (int coins = 1; coins <= 50; ++coins) {
            Preferences::main().SetInt("coins", coins);
            // Frames that do not wait for the disk: a change may come while the write before it is under way.
            engine.Step(Clock::kFrameSeconds);
        }
    }
    Preferences nextRun;
    nextRun.Open(file);
    EXPECT_EQ(nextRun.GetInt("coins"), 50);
}

TEST(Preferences, AFileThatIsThereButCannotBeReadIsLeftAsItIsAndNothingIsWrittenOverIt) {
    namespace fs = std::filesystem;
    // `make` puts the faulty thing where the file belongs, and `reason` is the text that the error
    // log must then contain.
    struct Fault {
        std::string reason;
        std::function<void(const files::Path&)> make;
    };
    const Fault faults[] = {
        {"not a plain file", [](const files::Path& file) { files::CreateFolders(file / "inside"); }},
        {"leads nowhere", [](const files::Path& file) { fs::create_symlink(file.string() + ".moved", file); }},
        {"Too many levels of symbolic links", [](const files::Path& file) { fs::create_symlink(file, file); }},
        // Not even the system's administrator may read this one.
        {"Permission denied", [](const files::Path& file) { fs::create_symlink("/proc/sys/vm/drop_caches", file); }},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.reason);
        const TempFolder folder;
        const LogCapture log;
        const auto file = folder.path() / "preferences.json";
        fault.make(file);
        const auto before = files::List(folder.path());
        // A link replaced by a plain file would keep its name in the folder, so its target is
        // compared too. Anything else gives an empty path both times.
        const auto link = fs::is_symlink(file) ? fs::read_symlink(file) : files::Path();
        {
            Engine engine({.preferencesFile = file});
            EXPECT_FALSE(Preferences::main().isStored());
            Preferences::main().SetInt("coins", 10);
            engine.Step();
            // A pause and the engine's end also write unsaved changes, so the file must outlast
            // these two as well as the frame.
            engine.SetPaused(true);
        }
        EXPECT_EQ(files::List(folder.path()), before) << "nothing set aside, and no draft";
        EXPECT_EQ(fs::is_symlink(file) ? fs::read_symlink(file) : files::Path(), link);
        EXPECT_THAT(log.text(Log::Level::Error),
                    testing::AllOf(testing::HasSubstr(file.string()), testing::HasSubstr(fault.reason)));
    }
}

}  // namespace
}  // namespace pintu
