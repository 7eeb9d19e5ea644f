#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Platform2.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace pintu {

class Button;
class Camera;
class Json;
class Object;
class Text;

/// The toolbox that the whole app reaches for. Each group of operations has a source file of its own.
class Common {
public:
    static constexpr const char* GAME_DATA_DIR = "GameData";
    static constexpr const char* GAME_RES_DIR = "GameRes";
    static constexpr const char* RES_CONFIG_DATA = "ConfigData";
    static constexpr const char* RES_CONFIG_DATA_COMMON = "ConfigDataCommon";
    static std::string rootDirAppCenter() { return "ConfigData/app_center"; }

    static bool isAndroid() { return Platform2::main().isAndroid; }
    static bool isiOS() { return Platform2::main().isiOS; }
    static bool isWeb() { return Platform2::main().isWeb; }
    static bool isPC() { return Platform2::main().isPC; }
    static bool isMac() { return Platform2::main().isMac; }
    static bool isWin() { return Platform2::main().isWin; }
    static bool isWinUWP() { return Platform2::main().isWinUWP; }
    static bool isMonoPlayer() { return Platform2::main().isMonoPlayer; }
    static bool isEditor() { return Platform2::main().isEditor; }

    // The app and its host (CommonApp.cpp).

    static std::string appKeyName();
    static std::string appType();
    static std::string GetAppName();
    /// The name to show, in the current language and without a trailing "HD".
    static std::string GetAppNameDisplay();
    static std::string GetAppVersion();
    static std::string GetAppPackage();
    static std::string GetChannelName();
    static std::string GetCachePath();
    /// Deletes the files directly inside the cache folder.
    static void CleanCache();
    static void QuorlStartUpFinish();
    static void EnableAdSplash();
    static void SetIpInChina(bool isin);
    static void SetOrientation(int orientaion);
    /// Tells the host and then announces `privacyFinished`, once per run.
    static void OnPrivacyFinish();
    static bool isPrivacyFinish();
    static Event<>& privacyFinished();

    // Stored values and the calendar (CommonStored.cpp).

    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);
    static bool Int2Bool(int v) { return v != 0; }
    static int Bool2Int(bool v) { return v ? 1 : 0; }
    static int gold();
    static void SetGold(int value);
    static bool GetKeyForFirstRun(const std::string& key);
    static void SetKeyForFirstRun(const std::string& key, bool v);
    /// Local time since the start of year 1.
    static int64_t GetCurrentTimeMs();
    static int64_t GetCurrentTimeSecond();
    /// 1 on the first day of this version of the app.
    static int GetDayIndexOfUse();

    // Screen pixels, canvas units and world units (CommonUnits.cpp).

    static Camera* GetMainCamera();
    /// Half the visible width.
    static float GetCameraWorldSizeWidth(const Camera& cam);
    static Vector2 GetWorldSize(const Camera& cam);
    static float ScreenToWorldWidth(const Camera& cam, float w);
    static float ScreenToWorldHeight(const Camera& cam, float h);
    static Vector2 ScreenToWorldSize(const Camera& cam, Vector2 size);
    static Rect ScreenToWorldTRect(const Camera& cam, const Rect& rect);
    static float WorldToScreenWidth(const Camera& cam, float w);
    static float WorldToScreenHeight(const Camera& cam, float h);
    static Vector2 WorldToScreenSize(const Camera& cam, Vector2 size);
    static Vector2 WorldToScreenPoint(const Camera& cam, Vector2 pt);
    static Rect WorldToScreenRect(const Camera& cam, const Rect& rect);
    static float ScreenToCanvasWidth(Vector2 canvasSize, float w);
    static float ScreenToCanvasHeigt(Vector2 canvasSize, float h);
    static Vector2 ScreenToCanvasSize(Vector2 canvasSize, Vector2 size);
    static Vector2 ScreenToCanvasPoint(Vector2 canvasSize, Vector2 pt);
    static float CanvasToScreenWidth(Vector2 canvasSize, float w);
    static float CanvasToScreenHeight(Vector2 canvasSize, float h);
    static Vector2 CanvasToScreenSize(Vector2 canvasSize, Vector2 size);
    static Vector2 CanvasToScreenPoint(Vector2 canvasSize, Vector2 pt);
    static float CanvasToWorldWidth(const Camera& cam, Vector2 canvasSize, float w);
    static float CanvasToWorldHeight(const Camera& cam, Vector2 canvasSize, float h);
    static float WorldToCanvasWidth(const Camera& cam, Vector2 canvasSize, float w);
    static float WorldToCanvasHeight(const Camera& cam, Vector2 canvasSize, float h);
    static Vector2 WorldToCanvasPoint(const Camera& cam, Vector2 canvasSize, Vector2 pt);
    static Rect GetRectOfBounds(const Bounds& bounds);
    /// Of the object's renderer; zero without one.
    static Vector3 GetObjBoundSize(const Object& obj);
    static Vector3 GetObjBoundCenter(const Object& obj);
    /// The scale at which the content fits into, or covers, the rectangle; 1 when either has no area.
    static float GetBestFitScale(float wContent, float hContent, float wRect, float hRect);
    static float GetMaxFitScale(float wContent, float hContent, float wRect, float hRect);
    static Vector2 GetInputPosition();
    static Vector3 GetInputPositionWorld(const Camera& cam);

    // Texts, numbers and colours (CommonText.cpp).

    /// Empty, or exactly one space.
    static bool isBlankString(std::string_view str) { return str.empty() || str == " "; }
    static bool BlankString(std::string_view str) { return isBlankString(str); }
    static int String2Int(std::string_view str);
    static float String2Float(std::string_view str);
    /// "r,g,b" or "r,g,b,a", each from 0 to 255. A missing or unreadable part counts 0; a missing alpha is opaque.
    static Color RGBString2ColorA(std::string_view str);
    static Color RGBString2Color(std::string_view str);
    static std::string Color2RGBString(const Color& color);
    static float GetStringLength(std::string_view text, std::string_view fontName, float fontSize);
    /// The label on the button's child "Text".
    static Text* GetButtonText(const Button& btn);
    static float GetButtonTextWidth(const Button& btn, std::string_view str);
    static void SetButtonTextWidth(Button& btn, const std::string& str, float w, bool isFitWidth = true);
    static void SetButtonText(Button& btn, const std::string& str, float offset, bool isFitWidth = true);
    static std::vector<int> RandomIndex(int size, int newsize);
    static std::string RandomString(std::string_view str);
    static int RandomRange(int min, int max);
    static bool JsonDataContainsKey(const Json& node, std::string_view key);

    // Captures, written as PNG (CommonCapture.cpp). Each answers none when the file cannot be written.

    static TexturePtr CaptureScreen();
    static TexturePtr CaptureScreenshotRect(const Rect& rect, const std::optional<std::string>& savepath);
    static TexturePtr CaptureCamera(const Camera& camera, const Rect& rect, const std::optional<std::string>& savepath,
                                    Vector2 size);
};

}  // namespace pintu
