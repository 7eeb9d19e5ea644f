#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/Button.h"
#include "tooling/store/StoreOutput.h"
#include "uikit/widget/UIText.h"

namespace pintu {

/// The screenshot tool's view: it steps through targets and pages, by its buttons or by itself, and saves them.
class UIScreenShotController : public UIView, public BackReceiver {
public:
    /// A page that has not reported ready by then is left out.
    static constexpr double kPageTimeLimit = 15;

    static void Describe(Fields<UIScreenShotController>& fields);
    static std::string GetRootDirOutPut() { return StoreOutput::GetRootDirOutPut(); }
    static std::string GetRootDirIcon() { return StoreOutput::GetRootDirIcon(); }

    /// Captures every page from the current target on, and then makes the resized targets.
    void OnClickSaveAuto();
    /// Off screen, where nobody could press a button: the automatic run, after which the program ends, with status 1
    /// when a file is missing.
    void RunAlone();
    /// Closes the tool, as the window's frame does. It lies above the page that it shows, so the page never takes Back
    /// and leaves nothing to capture.
    void OnBack() override;
    /// Saves the current page and moves on to the next.
    void OnClickSave() { DoClickSave(); }
    void OnClickDeviceNext();
    void OnClickDevicePre();
    void OnClickLanguageCN() { ShowLanguage(SystemLanguage::Chinese); }
    void OnClickLanguageEn() { ShowLanguage(SystemLanguage::English); }
    void OnClickScreenShotNext() { TurnPage(1); }
    void OnClickScreenShotPre() { TurnPage(-1); }
    void OnClickClearScreenShot();
    void OnClickBtnWeibo() { GotoDevice(ScreenDeviceInfo::main().FindDeviceByName("weibo")); }
    void OnClickBtnIcon() { GotoDevice(ScreenDeviceInfo::main().FindDeviceByName(ScreenShotInfo::kIcon)); }
    void OnClickBtnAdHome() { GotoDevice(ScreenDeviceInfo::main().FindDeviceByName(ScreenShotInfo::kAdHome)); }
    /// An automatic run of the copyright pages alone, which are the only targets from then on.
    void OnClickBtnCopyRight();
    void OnClickBtnIconConvert();
    void OnClickBtnPngConVert();
    /// The same, two seconds from now.
    void OnPngConVert();

    /// Makes the target current, and opens the current page once the scene has the new size.
    void GotoDevice(int index);
    /// Opens a page of the current target, when that is a main one.
    void OnGotoScrenShot(int page);
    /// What the view does when it starts: counts the target's pages, opens the current one and lays itself out.
    void InitShowShot();
    /// The next target of that kind becomes current; after the last, the first, and the answer is false.
    bool OnDeviceNext(bool isMain);
    /// The previous target of that kind becomes current; before the first, the last.
    void OnDevicePre(bool isMain);
    /// Counts the pages of the current target.
    void UpdateTotal() { totalScreenShot_ = deviceInfoNow_.pageCount(); }
    /// Writes the screen as the current page; false when the file is not there afterwards.
    bool DoSave();
    void ShowScreenShotUI(bool show) { objContent->SetActive(show); }
    void UpdateTitle();

    const ScreenShotInfo& deviceInfoNow() const { return deviceInfoNow_; }
    int indexScreenShot() const { return indexScreenShot_; }
    int totalScreenShot() const { return totalScreenShot_; }

    Handle<Object> objContent;
    Handle<UIText> textScreen;
    Handle<Button> btnClear;
    /// An automatic run or a resize pass has ended; these files could not be made.
    Callback<const std::vector<std::string>&> onFinished;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void SelectDevice(int index);
    void TurnPage(int step);
    void ShowLanguage(SystemLanguage language);
    void ShowStatus(const std::string& text);

    // The runs (UIScreenShotRun.cpp).
    void DoAutoSaveOneScreenShot();
    /// Says whether the run captures the current target, or keeps what an earlier run made of it.
    void ShowCaptureOrKeep();
    void OnUIDidFinishCallBack();
    void DoClickSave();
    void OnSave();
    void GoOnWithNextPage();
    void OnScreenShotImageConvert();
    void DoConvertScreenImageSize();
    void NoteMissing();
    void FinishRun();
    int secondsOfRun() const;

    ScreenShotInfo deviceInfoNow_;
    int indexScreenShot_ = 0;
    int totalScreenShot_ = 0;
    Vector2 screenSize_{0};
    bool isPageToOpen_ = false;
    bool isRunDoAutoSaveOneScreenShot_ = false;
    double runStart_ = 0;
    /// There while the run waits for a page to report ready; it owns the time limit.
    std::optional<Tracked> pageWait_;
    std::vector<std::string> listMissing_;
    /// Of this run, those that had pictures from an earlier one.
    int targetsKept_ = 0;
};

}  // namespace pintu
