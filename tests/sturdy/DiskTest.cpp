/*
 * Plays games on storage that fails in different ways: a full disk, one without free names, a
 * read-only one, a file that the player may not read, and a plain file in place of the data
 * folder. Typically a test reaches a known state, breaks the storage, plays on, and then looks at
 * the files or starts again to see what was kept. SmallDisk mounts a real file system for this,
 * which takes an administrator's rights, so the tests that use it skip themselves where the mount
 * fails. Options have to be set before the start that is to use them.
 */
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "games/LevelManager.h"
#include "games/word/DBLoveWord.h"
#include "games/word/DBWord.h"
#include "services/LoopbackServices.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"
#include "support/Player.h"
#include "support/Program.h"
#include "support/Strokes.h"

namespace pintu {
namespace {

using testing::HasSubstr;

/// A disk of its own, mounted on a folder for as long as this lives, and small enough to fill in a moment.
class SmallDisk {
public:
    explicit SmallDisk(files::Path folder, const char* options = "size=4m") : folder_(std::move(folder)) {
        files::CreateFolders(folder_);
        // A failed mount is only noted. The folder is then an ordinary one on the real disk, so
        // isMounted() has to be asked before Fill() or FillNames().
        isMounted_ = ::mount("pintu-test", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options) == 0;
    }
    ~SmallDisk() {
        // Detaching works even while a game still has files open on the disk, as when a test
        // returns without stopping it.
        if (isMounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }

    bool isMounted() const { return isMounted_; }
    const files::Path& folder() const { return folder_; }

    void Fill() const {
        const int file = ::open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        // At 4096 bytes a block, a disk of 4 MB is full after at most 1024 writes; the first write
        // that takes nothing ends the loop.
        const std::string block(4096, 'x');
        while (::write(file, block.data(), block.size()) > 0) continue;
        ::close(file);
    }
    void Free() const { files::Remove(folder_ / "filler"); }
    /// Binds root too, as a write-protected card or a disk mounted read-only does.
    bool MakeReadOnly() const {
        // A remount sets the flags anew, so those of the first mount are repeated beside
        // MS_RDONLY.
        return ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
    }
    /// Takes every file's name that is left, as a disk without free inodes has none.
    void FillNames() const {
        files::CreateFolders(folder_ / "names");
        // Once no name is left, open gives -1 and close(-1) fails, which ends the loop. Closing
        // each file at once keeps the process from running out of descriptors before the disk runs
        // out of names.
        for (int n = 0;
             ::close(::open((folder_ / "names" / std::to_string(n)).c_str(), O_CREAT | O_WRONLY, 0600)) == 0;)
            ++n;
    }
    void FreeNames() const { files::Remove(folder_ / "names"); }

private:
    files::Path folder_;
    bool isMounted_ = false;
};

class DiskTest : public GameTest {
protected:
    // Call it before Start(). The pack is then fetched from the loopback services, which gives the
    // game one more thing to write: CloudRes.
    void UseThePackChannel() {
        options.settings.Set("services", services.url());
        options.settings.channel = "gp";
    }
    void WinAndAddToFavourites() {
        Player(*game).WinALevel();
        game->Tap("btnAddLove");
        // The write goes on beside the frame loop.
        game->Wait(0.1);
    }
    void WinTheSecondLevel() {
        Player(*game).WinALevel();
        game->Tap("btnNext");
        WinAndAddToFavourites();
    }

    /// Whether the player is told that progress may not be kept.
    static bool ShowsTheNotice() {
        const Object* message = Driver::Find("textMsg");
        return message && Driver::TextOf(*message).find("progress cannot be read or written") != std::string::npos;
    }

    LoopbackServices services;
    LogCapture log;
};

TEST_F(DiskTest, AFullDiskIsReportedAndHarmsNothingStored) {
    options.edition = "word";
    Start();
    WinAndAddToFavourites();
    UseThePackChannel();
    {
        // The disk is full only within this block, and the game is stopped before the block ends,
        // so its last writes fail too.
        const FullDisk full;
        Start();
        WinTheSecondLevel();
        Stop();
    }
    // Each of the three stores has to report its own failure: the progress, the favourites and the
    // pack.
    for (const char* file : {"preferences.json", "LoveWord.db", "CloudRes"})
        EXPECT_THAT(log.text(Log::Level::Error), HasSubstr(file));

    Start();
    // Levels count from 0, so this is the win from before the disk was full; the second win was
    // not stored, nor was its favourite.
    EXPECT_EQ(LevelManager::main().gameLevelFinish(), 0);
    EXPECT_EQ(DBLoveWord::main().GetAllItem().value().size(), 1u);
    WinTheSecondLevel();
    EXPECT_EQ(DBLoveWord::main().GetAllItem().value().size(), 2u);
}

TEST_F(DiskTest, AWinOnAFullDiskIsKeptOnceSpaceComesBackWhileThePlayerLooksAtThePauseOrAtTheExit) {
    const SmallDisk disk(folder.path() / "disk");
    if (!disk.isMounted()) GTEST_SKIP() << "only the system's administrator may mount a disk";
    // The three ways for the win to reach the disk: "looks" waits for the timed retry, "pauses"
    // for the write at a pause, and "ends" leaves only the one at the stop. Each has a data folder
    // of its own, so it begins without the progress of the one before.
    for (const char* chance : {"looks", "pauses", "ends"}) {
        SCOPED_TRACE(chance);
        const bool pauses = chance == std::string_view("pauses"), looks = chance == std::string_view("looks");
        options.dataFolder = disk.folder() / chance;
        const files::Path file = options.folders().data / "preferences.json";
        // Reads the file through a second Preferences, because the game's own holds the win in
        // memory whether it is stored or not.
        const auto onDisk = [&file] {
            Preferences stored;
            stored.Open(file);
            return stored.values();
        };
        StartAtHome();
        Player player(*game);
        for (int step = 0; step < 10 && Player::LoosePieces().empty(); ++step) {
            player.StepTowardsALevel();
            game->Wait(1);
        }
        // The disk fills as the last piece falls, so that the first write to fail is that of the win.
        const auto pieces = Player::LoosePieces();
        // Places all pieces but the last. With piece + 1 on the left, an empty list gives no
        // turns, where size() - 1 would wrap round to a huge number.
        for (size_t piece = 0; piece + 1 < pieces.size(); ++piece) ASSERT_TRUE(player.Place(*pieces[piece]));
        game->Wait(1);
        disk.Fill();
        ASSERT_TRUE(player.Solve());
        game->Wait(1);
        EXPECT_FALSE(ShowsTheNotice()) << "in the place of the question that the win asks";
        // Answers the question of the win, which makes way for the notice; the next tap on the
        // same name closes the notice.
        game->Tap("btnYes");
        game->Wait(1);
        EXPECT_TRUE(ShowsTheNotice());
        game->Tap("btnYes");
        const Preferences::Values won = Preferences::main().values();
        // The win is in memory but not on the disk. Without this check, the ones after Free()
        // could pass without any retry.
        EXPECT_FALSE(Preferences::main().isSaved());
        EXPECT_NE(onDisk(), won);

        disk.Free();
        if (looks) {
            game->Wait(Preferences::kRetrySeconds + 0.5);
            EXPECT_EQ(onDisk(), won) << "before any pause or exit";
        }
        if (pauses) {
            game->SetPaused(true);
            EXPECT_EQ(onDisk(), won);
            game->SetPaused(false);
        }
        Stop();
        // For "ends" this is the first look since space came back; for the other two it shows that
        // the exit leaves the stored win as it is.
        EXPECT_EQ(onDisk(), won);
        EXPECT_THAT(log.text(Log::Level::Error), HasSubstr("No space left on device"));
        Start();
        EXPECT_EQ(Preferences::main().values(), won);
    }
}

TEST_F(DiskTest, FavouritesThatCouldNotBeOpenedAtFirstAreOpenedOnTryAgainOnceTheDiskTakesThem) {
    // A thousand inodes are soon used up while the 16 MB still have room, so it is making new
    // files that fails, not writing to those that exist.
    const SmallDisk disk(folder.path() / "disk", "size=16m,nr_inodes=1000");
    if (!disk.isMounted()) GTEST_SKIP() << "only the system's administrator may mount a disk";
    options.edition = "word";
    options.dataFolder = disk.folder() / "data";
    StartBare();
    strokes::Open(*game, 0, 0);
    // The names run out after the game has opened and before the win, so that the favourites are
    // what fails to open.
    disk.FillNames();
    strokes::Solve(*game);
    game->Wait(1);
    EXPECT_EQ(Driver::TextOf("btnAddLove"), "Favourite: try again");
    game->Tap("btnAddLove");
    EXPECT_EQ(Driver::TextOf("btnAddLove"), "Favourite: try again") << "still without a name to spare";

    disk.FreeNames();
    // This tap only opens the favourites, as the label then shows; it takes the next one to add
    // the character.
    game->Tap("btnAddLove");
    EXPECT_EQ(Driver::TextOf("btnAddLove"), "Add favourite");
    game->Tap("btnAddLove");
    game->Wait(0.1);
    EXPECT_EQ(Driver::TextOf("btnAddLove"), "Remove favourite");
    Start();
    EXPECT_EQ(DBLoveWord::main().GetAllItem().value().size(), 1u);
}

TEST_F(DiskTest, APreferencesFileThatThePlayerMayNotReadIsLeftAsItIsAndFoundAgainOnceItMay) {
    if (!Stranger::isPossible()) GTEST_SKIP() << "only the system's administrator may play another account";
    options.edition = "word";
    StartAtHome();
    Player(*game).WinALevel();
    Stop();
    const files::Path file = options.folders().data / "preferences.json";
    const Bytes sound = files::Read(file).value();

    // Everything is the player's but that file, which only the system's administrator may read.
    const Stranger player;
    namespace fs = std::filesystem;
    // Others may pass through the temporary folder to the data below it, but not list it.
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    for (const auto& entry : fs::recursive_directory_iterator(options.dataFolder))
        ASSERT_EQ(::chown(entry.path().c_str(), player.uid, player.uid), 0);
    // The iterator visits what is in the folder, not the folder itself.
    ASSERT_EQ(::chown(options.dataFolder.c_str(), player.uid, player.uid), 0);
    // Given back to root and, with the mode below, closed to everyone else. The folder around it
    // stays the player's, who could therefore still replace the file by renaming another over it;
    // the checks after the run show that the game does not.
    ASSERT_EQ(::chown(file.c_str(), 0, 0), 0);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);

    // Played in a process of its own, while this one keeps the right to read the file afterwards.
    const ProgramResult played =
        RunProgram("pintu-drive", {"--edition", "word", "--size", "540x960", "--data", options.dataFolder},
                   "wait 3\ntree\ntap btnYes\nwait 3\nwin\npause\nresume\n", player.launch);
    EXPECT_EQ(played.status, 0) << played.out << played.err;
    EXPECT_THAT(played.err, testing::AllOf(HasSubstr(file.string()), HasSubstr("Permission denied")));
    EXPECT_THAT(played.out, HasSubstr("progress cannot be read or written")) << "the player is told";
    EXPECT_EQ(files::Read(file), sound);
    // No copy or half-written file may be left beside the original either.
    for (const files::Path& entry : files::List(file.parent_path()))
        EXPECT_FALSE(entry.filename().string().starts_with("preferences.json.")) << entry;

    // Once the player may read it again, the consent and the win are there as before.
    Start();
    EXPECT_FALSE(Driver::Find("UIPrivacy"));
    EXPECT_EQ(LevelManager::main().gameLevelFinish(), 0);
}

TEST_F(DiskTest, BothGamesArePlayedWithoutAFolderToWriteTo) {
    UseThePackChannel();
    // A plain file stands where the folder should be, so nothing can be created below it. Unlike
    // missing permissions, this stops root as well.
    options.dataFolder = folder.Write("a file", "");
    for (const char* edition : {"picture", "word"}) {
        SCOPED_TRACE(edition);
        // A fresh capture for each edition, so that the second cannot pass on the errors of the
        // first.
        const LogCapture ownLog;
        options.edition = edition;
        Start();
        Player(*game).WinALevel();
        EXPECT_THAT(ownLog.text(Log::Level::Error), HasSubstr(options.folders().data.string()));
    }
}

TEST_F(DiskTest, TheCharactersKeepTheirFactsOnADiskThatIsFullOrReadOnly) {
    options.edition = "word";
    StartBare();
    // The row as read on a sound disk is the measure for both passes; the check of its pinyin
    // makes sure that two empty rows are not compared.
    const DBWordItemInfo sound = DBWord::main().GetItemById("歌");
    ASSERT_EQ(sound.pinyin, "gē");
    Stop();
    for (const bool isReadOnly : {false, true}) {
        SCOPED_TRACE(isReadOnly ? "read-only" : "full");
        const SmallDisk disk(folder.path() / (isReadOnly ? "read-only" : "full"));
        if (!disk.isMounted()) GTEST_SKIP() << "only the system's administrator may mount a disk";
        if (isReadOnly) {
            ASSERT_TRUE(disk.MakeReadOnly());
        } else {
            // Filled before the start, so that there is no room for a copy of the database.
            disk.Fill();
        }
        options.dataFolder = disk.folder() / "data";
        const LogCapture ownLog;
        StartBare();
        const DBWordItemInfo row = DBWord::main().GetItemById("歌");
        // Pointers to members let one check compare all five fields.
        for (auto field : {&DBWordItemInfo::pinyin, &DBWordItemInfo::bushou, &DBWordItemInfo::wubi,
                           &DBWordItemInfo::fanti, &DBWordItemInfo::bihuaCount})
            EXPECT_EQ(row.*field, sound.*field);
        // Shows that the game did take the way round the copy; equal rows alone would not prove
        // that.
        EXPECT_THAT(ownLog.text(Log::Level::Error), HasSubstr("Word.db is read in place of a copy"));
        Stop();
    }
}

}  // namespace
}  // namespace pintu
