#include "app/PackFolders.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Sqlite.h"
#include "games/word/DBLoveWord.h"
#include "platform/pack/PackInstaller.h"
#include "services/LoopbackServices.h"
#include "services/Routes.h"
#include "services/ZipMaker.h"
#include "support/GameTest.h"
#include "support/Player.h"
#include "support/PowerCutDisk.h"
#include "support/Strokes.h"

namespace pintu {
namespace {

/// The game on a disk of its own, whose state is taken right after each action, as a power cut leaves it.
class PowerCutTest : public GameTest {
protected:
    PowerCutTest() {
        options.dataFolder = disk.folder() / "data";
        options.settings.Set("services", services.url());
        options.settings.channel = "gp";
    }

    /// Where the file is on the disk that the power cut has left.
    files::Path AfterTheCut(const files::Path& file) const { return cut / file.lexically_relative(disk.folder()); }

    PowerCutDisk disk;
    LoopbackServices services;
    files::Path cut;
};

TEST_F(PowerCutTest, WhatTheGameShowedAsKeptIsOnTheDiskTheMomentAfter) {
    if (!disk.isMounted()) GTEST_SKIP() << "only the system's administrator may mount a disk";
    const Bytes weights(1 << 20, 'w'), version = R"({"version": "1.0.2"})";
    PublishPack(
        services, "1.0.2",
        MakeZip({{"CloudRes/version.json", version}, {"CloudRes/weight.bin", weights, ZipEntry::Kind::Stored}}));
    std::string character;
    const struct Step {
        const char* what;
        std::function<void()> action;
        std::function<void()> expectKept;
    } steps[] = {
        {"the pack, installed at the first start",
         [&] {
             options.edition = "picture";
             StartAtHome();
         },
         [&] {
             const files::Path pack = AfterTheCut(PackFolders::rootPath());
             EXPECT_EQ(files::Read(pack / "version.json"), version);
             EXPECT_EQ(files::Read(pack / "weight.bin").value_or("").size(), weights.size());
             EXPECT_TRUE(files::Read(pack / "weight.bin") == weights);
             EXPECT_TRUE(PackInstaller(pack).IsWhole());
         }},
        // Nothing else of the picture edition syncs after a win, so that the preferences' own write is tried.
        {"a win", [&] { Player(*game).WinALevel(); },
         [&] {
             Preferences stored;
             stored.Open(AfterTheCut(options.folders().data / "preferences.json"));
             EXPECT_EQ(stored.values(), Preferences::main().values());
         }},
        {"a favourite",
         [&] {
             options.edition = "word";
             StartBare();
             strokes::Open(*game, 0, 0);
             strokes::Solve(*game);
             game->Wait(1);
             game->Tap("btnAddLove");
             EXPECT_EQ(Driver::TextOf("btnAddLove"), "Remove favourite");
             game->Wait(0.1);
             character = DBLoveWord::main().GetAllItem().value().at(0).id;
         },
         [&] {
             // Opening it rolls back what a journal left behind, as the next start would.
             SqliteDatabase stored;
             ASSERT_TRUE(stored.Open(AfterTheCut(options.folders().data / "LoveWord.db")));
             SqliteQuery rows = stored.Query("select id from table_items");
             ASSERT_TRUE(rows.Step());
             EXPECT_EQ(rows.Text(0), character);
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.action();
        cut = disk.Cut();
        step.expectKept();
    }
}

}  // namespace
}  // namespace pintu
