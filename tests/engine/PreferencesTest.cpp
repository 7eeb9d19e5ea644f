#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "support/TempFolder.h"

namespace pintu {
namespace {

TEST(Preferences, AreOnDiskByTheEndOfTheFrame) {
    const TempFolder folder;
    const auto file = folder.path() / "new/preferences.json";
    Engine engine({.preferencesFile = file});
    Preferences::main().SetInt("level", -3);
    Preferences::main().SetString("shape", "星");
    engine.Step();

    Preferences nextRun;
    nextRun.Open(file);
    EXPECT_EQ(nextRun.values(), Preferences::main().values());
    EXPECT_EQ(nextRun.GetInt("level"), -3);
    EXPECT_EQ(nextRun.GetInt("shape", 7), 7);
}

TEST(Preferences, EveryDamagedFileIsSetAsideAndWhatIsReadableIsKept) {
    const TempFolder folder;
    const LogCapture log;
    Preferences preferences;
    const std::string damaged[] = {R"({"level": 4, "coi)", std::string(100000, '['), R"({"level": 4, "odd": [1]})"};
    for (const std::string& content : damaged) {
        preferences.Open(folder.Write("p", content));
        preferences.SetInt("coins", 10);
        preferences.SaveIfChanged();
    }
    EXPECT_EQ(files::Read(folder.path() / "p.damaged"), damaged[0]);
    EXPECT_EQ(files::Read(folder.path() / "p.damaged2"), damaged[1]);
    EXPECT_EQ(files::Read(folder.path() / "p.damaged3"), damaged[2]);
    EXPECT_EQ(preferences.GetInt("level"), 4);
}

}  // namespace
}  // namespace pintu
