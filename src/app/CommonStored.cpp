#include <algorithm>

#include "app/Common.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clock.h"

namespace pintu {

namespace {

constexpr const char* kGoldKey = "KEY_GAME_GOLD";
constexpr int64_t kSecondsPerDay = 86'400;
constexpr int64_t kSecondsFromYear1To1970 = 719'162 * kSecondsPerDay;

}  // namespace

bool Common::GetBool(std::string_view key, bool defaultValue) {
    return Int2Bool(Preferences::main().GetInt(key, Bool2Int(defaultValue)));
}

void Common::SetBool(std::string_view key, bool value) {
    Preferences::main().SetInt(key, Bool2Int(value));
}

int Common::gold() {
    return Preferences::main().GetIntAtLeast(kGoldKey, 0, 0);
}

void Common::SetGold(int value) {
    Preferences::main().SetInt(kGoldKey, value);
}

bool Common::GetKeyForFirstRun(const std::string& key) {
    return GetBool(key + "_" + GetAppVersion(), true);
}

void Common::SetKeyForFirstRun(const std::string& key, bool v) {
    SetBool(key + "_" + GetAppVersion(), v);
}

int64_t Common::GetCurrentTimeMs() {
    return kSecondsFromYear1To1970 * 1000 + Clock::main().localTimeMs();
}

int64_t Common::GetCurrentTimeSecond() {
    return GetCurrentTimeMs() / 1000;
}

int Common::GetDayIndexOfUse() {
    const std::string version = GetAppVersion();
    const std::string usedKey = "key_app_first_use_" + version;
    const std::string secondKey = "key_app_first_use_second_" + version;
    const int64_t now = GetCurrentTimeSecond();
    std::optional<int64_t> first = ParseNumber<int64_t>(Preferences::main().GetString(secondKey));
    // A stamp that is lost or damaged would count every day since the calendar began, and the rules that wait some
    // days before an interstitial or a review prompt would all have run out: the count starts again instead.
    if (!GetBool(usedKey) || !first || *first < 0) {
        SetBool(usedKey, true);
        Preferences::main().SetString(secondKey, std::to_string(now));
        first = now;
    }
    return static_cast<int>((now - std::min(*first, now)) / kSecondsPerDay) + 1;
}

}  // namespace pintu
