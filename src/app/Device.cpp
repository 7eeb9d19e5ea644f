/*
 * Answers layout's questions about orientation, system bars and screen changes. Bar heights come
 * from the platform bridge in pixels, the offset methods assign them to screen sides by
 * orientation, and ToWorld converts them with a camera. The change queries compare the screen with
 * values remembered from the last call, so asking also updates that memory.
 */
#include "app/Device.h"

#include <utility>

#include "app/BannerHeights.h"
#include "app/Common.h"
#include "app/CommonPlatformWrapper.h"
#include "app/ScreenFacts.h"
#include "app/StoreBuild.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace pintu {
namespace {

/// Pieces keep a little more than the banner's height clear.
constexpr float kBannerRoom = 1.1f;

/// Remembers the value, and answers whether it differs from an earlier one.
template <class T>
bool NoteChange(std::optional<T>& memory, T value) {
    // The first call has nothing to compare with and answers false. After 720, a call with 1280
    // answers true, and a second one with 1280 false.
    return std::exchange(memory, value).value_or(value) != value;
}

}  // namespace

bool Device::isDeveloperMode() const {
    return isScreenShot || Common::isEditor();
}

bool Device::isLandscape() const {
    return Screen::main().width() > Screen::main().height();
}

// The editor always counts as landscape left, whatever its window's shape, and so never as
// landscape right.
bool Device::isLandscapeLeft() const {
    return Common::isEditor() || Screen::main().orientation() == Screen::Orientation::LandscapeLeft;
}

bool Device::isLandscapeRight() const {
    return !Common::isEditor() && Screen::main().orientation() == Screen::Orientation::LandscapeRight;
}

bool Device::isiPhoneX() const {
    return CommonPlatformWrapper::platform().isiPhoneX();
}

void Device::InitOrientation() {
    Screen& screen = Screen::main();
    screen.allowsLandscape = StoreBuild::appForPad();
    screen.allowsPortrait = !screen.allowsLandscape;
}

// Without a main canvas or its scaler, the screen's own pixel size stands in.
Vector2 Device::sizeDesign() const {
    const Canvas* canvas = ScreenFacts::main().canvasMain;
    const auto* scaler = canvas ? canvas->object().GetComponent<CanvasScaler>() : nullptr;
    return scaler ? scaler->referenceResolution : Screen::main().size();
}

int Device::heightSystemTopBar() const {
    return CommonPlatformWrapper::platform().getHeightSystemTopBar();
}

int Device::heightSystemHomeBar() const {
    return CommonPlatformWrapper::platform().getHeightSystemHomeBar();
}

// The bars take room at top and bottom only in portrait; in landscape offsetRight takes over.
int Device::offsetTop() const {
    return isLandscape() ? 0 : heightSystemTopBar();
}

int Device::offsetBottom() const {
    return isLandscape() ? 0 : heightSystemHomeBar();
}

// Which bar lies on the right depends on the way the device was turned: the home bar in landscape
// right, otherwise the top bar.
int Device::offsetRight() const {
    if (!isLandscape()) return 0;
    return isLandscapeRight() ? heightSystemHomeBar() : heightSystemTopBar();
}

// A banner 2 units high keeps 2.2 units clear, on top of the home bar's share.
float Device::offsetBottomWithAdBannerWorld() const {
    return offsetBottomWorld() + kBannerRoom * BannerHeights::main().heightAdWorld();
}

float Device::ToWorld(int pixels) const {
    // A camera set on this object goes before the scene's main one; with neither, every world
    // offset is 0.
    const Camera* world = camera ? camera : ScreenFacts::main().mainCamera;
    return world ? Common::ScreenToWorldWidth(*world, static_cast<float>(pixels)) : 0;
}

bool Device::isScreenDidChange() {
    const Screen& screen = Screen::main();
    // Returning here leaves the height unnoted until the next call. A turn from 720 by 1280 to
    // 1280 by 720 therefore answers true twice, then false.
    if (NoteChange(screenWidthPre_, screen.width())) return true;
    if (!NoteChange(screenHeightPre_, screen.height())) return false;
    LOG_DEBUG("isScreenHeightDidChange Screen.height={}", screen.height());
    return true;
}

bool Device::isDeviceDidRotation() {
    // Indexed by the orientation's numeric value, so the names must keep the enum's order and
    // cover its values.
    static constexpr const char* kNames[] = {
        "", "Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight", "AutoRotation"};
    const Screen::Orientation orientation = Screen::main().orientation();
    if (!NoteChange(orientationPre_, orientation)) return false;
    LOG_DEBUG("DeviceDidRotation Screen.orientation={}", kNames[static_cast<int>(orientation)]);
    return true;
}

}  // namespace pintu
