#include "engine/core/Log.h"
#include "games/LevelManager.h"
#include "games/word/DBLoveWord.h"
#include "services/LoopbackServices.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace pintu {
namespace {

using testing::HasSubstr;

class DiskTest : public GameTest {
protected:
    void UseThePackChannel() {
        options.settings.Set("services", services.url());
        options.settings.channel = "gp";
    }
    void WinAndAddToFavourites() {
        Player(*game).WinALevel();
        game->Tap("btnAddLove");
    }
    void WinTheSecondLevel() {
        Player(*game).WinALevel();
        game->Tap("btnNext");
        WinAndAddToFavourites();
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
        const FullDisk full;
        Start();
        WinTheSecondLevel();
        Stop();
    }
    for (const char* file : {"preferences.json", "LoveWord.db", "CloudRes"})
        EXPECT_THAT(log.text(Log::Level::Error), HasSubstr(file));

    Start();
    EXPECT_EQ(LevelManager::main().gameLevelFinish(), 0);
    EXPECT_EQ(DBLoveWord::main().GetAllItem().value().size(), 1u);
    WinTheSecondLevel();
    EXPECT_EQ(DBLoveWord::main().GetAllItem().value().size(), 2u);
}

TEST_F(DiskTest, BothGamesArePlayedWithoutAFolderToWriteTo) {
    UseThePackChannel();
    options.dataFolder = folder.Write("a file", "");
    for (const char* edition : {"picture", "word"}) {
        SCOPED_TRACE(edition);
        const LogCapture ownLog;
        options.edition = edition;
        Start();
        Player(*game).WinALevel();
        EXPECT_THAT(ownLog.text(Log::Level::Error), HasSubstr(options.folders().data.string()));
    }
}

}  // namespace
}  // namespace pintu
