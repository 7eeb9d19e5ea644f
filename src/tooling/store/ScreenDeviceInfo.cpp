/*
 * Builds the flat list of capture targets and answers searches in it. CreateDevice expands one
 * device into an entry for each orientation, language or HD variant that its name and flags call
 * for. Each entry's index is its position in listDevice, and the searches return it, so entries
 * may be appended but not moved or removed.
 */
#include "tooling/store/ScreenDeviceInfo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace pintu {
namespace {

constexpr SystemLanguage kLanguages[] = {SystemLanguage::Chinese, SystemLanguage::English};
constexpr float kLargestShapeDifference = 0.1f;

// Without the cast this would be an integer division, and portrait targets would all have the
// shape 0.
float ShapeOf(const ScreenShotInfo& target) {
    return static_cast<float>(target.width) / target.height;
}

}  // namespace

ScreenDeviceInfo::ScreenDeviceInfo() {
    // Gives entries 0 to 3: portrait in Chinese and English, then landscape in Chinese and
    // English.
    CreateDevice("ipadpro", 2732, 2048, true, true);
    CreateDevice("iphone_6_5", 2688, 1242, true, true);
    CreateDevice("iphone", 2208, 1242, true, true);
    CreateDevice("ipad", 2048, 1536, true, false);
    CreateDevice("1080p", 1920, 1080, true, false);
    CreateDevice("480p", 800, 480, true, true);
    CreateDevice("weibo", 450, 300, false, true);
    CreateDevice(ScreenShotInfo::kCopyRight, 750, 1334, false, true);
    CreateDevice(ScreenShotInfo::kIcon, 1024, 1024, false, true);
    CreateDevice(ScreenShotInfo::kAdHome, 1024, 500, true, true);
    CreateDevice(ScreenShotInfo::kAdHome, 1080, 480, true, true);
    CreateDevice(ScreenShotInfo::kAdHome, 1920, 1080, true, true);
}

void ScreenDeviceInfo::CreateDevice(const std::string& name, int w, int h, bool isBoth, bool isMain) {
    const auto add = [&](int width, int height, SystemLanguage language, bool isHd) {
        // The size is read before the entry is added, so it equals the entry's own position.
        listDevice.push_back({name, width, height, language, isMain, static_cast<int>(listDevice.size()), isHd});
    };
    const auto addLanguages = [&](int width, int height, bool isHd) {
        for (const SystemLanguage language : kLanguages) add(width, height, language, isHd);
    };
    const int shorter = std::min(w, h), longer = std::max(w, h);
    if (name == "copyright_hd") return;  // It comes with the plain copyright page.
    if (name == ScreenShotInfo::kIcon || name == ScreenShotInfo::kCopyRight) {
        // These pages are made in Chinese only, at the size given, once plain and once HD.
        for (const bool isHd : {false, true}) add(w, h, SystemLanguage::Chinese, isHd);
    } else if (!isBoth) {
        addLanguages(w, h, false);
    } else if (name == ScreenShotInfo::kAdHome) {
        // The banner is landscape only, although its callers ask for both orientations; the four
        // entries are two languages, each plain and HD.
        for (const bool isHd : {false, true}) addLanguages(longer, shorter, isHd);
    } else {
        addLanguages(shorter, longer, false);
        addLanguages(longer, shorter, false);
    }
}

// Entries share names, and the first one wins: "ipad" finds its portrait target in Chinese.
int ScreenDeviceInfo::FindDeviceByName(std::string_view name) const {
    const auto found = std::ranges::find(listDevice, name, &ScreenShotInfo::name);
    return found == listDevice.end() ? -1 : found->index;
}

int ScreenDeviceInfo::GetFirstDevice(bool isMain) const {
    const auto found = std::ranges::find(listDevice, isMain, &ScreenShotInfo::isMain);
    return found == listDevice.end() ? 0 : found->index;
}

int ScreenDeviceInfo::GetLastDevice(bool isMain) const {
    const auto found = std::ranges::find(listDevice.rbegin(), listDevice.rend(), isMain, &ScreenShotInfo::isMain);
    // A reverse iterator counts from the end, so the stored index is what gives the position.
    return found == listDevice.rend() ? 0 : found->index;
}

// The entry at the given index need not be of the wanted kind. If it is the only one of that kind,
// the search wraps round to it.
int ScreenDeviceInfo::GetNextDevice(int index, bool isMain) const {
    for (int next = index + 1; next < std::ssize(listDevice); ++next) {
        if (listDevice[next].isMain == isMain) return next;
    }
    return GetFirstDevice(isMain);
}

int ScreenDeviceInfo::GetPreDevice(int index, bool isMain) const {
    // From index 0 the loop does not run, and the last match is returned.
    for (int previous = index - 1; previous >= 0; --previous) {
        if (listDevice[previous].isMain == isMain) return previous;
    }
    return GetLastDevice(isMain);
}

// Compares width divided by height and ignores language and HD. Landscape 1080p has 1.778, is
// 0.444 from ipadpro and 0.386 from iphone_6_5, and so gets the landscape iphone at 1.778.
// Portrait 1080p, at 0.5625, misses iphone_6_5 at 0.4621 by a difference of just over 0.1, so a
// slightly larger limit would change its match.
const ScreenShotInfo* ScreenDeviceInfo::GetMainDevice(const ScreenShotInfo& target) const {
    for (const ScreenShotInfo& candidate : listDevice) {
        if (!candidate.isMain) continue;
        const float difference = std::abs(ShapeOf(candidate) - ShapeOf(target));
        LOG_DEBUG("dif={} infotmp:w={} h={} info:w={} h={}", difference, candidate.width, candidate.height,
                  target.width, target.height);
        if (difference < kLargestShapeDifference) return &candidate;
    }
    // No main target is close enough, so callers must be ready for null.
    return nullptr;
}

}  // namespace pintu
