// The half of UIScreenShotController that saves pages: the automatic run, and the resize pass that ends it.

#include <chrono>

#include "app/Common.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/storage/Files.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "tooling/store/UIScreenShotController.h"

namespace pintu {
namespace {

/// A jigsaw may report ready while its pieces are still gliding to their places.
constexpr double kSettleDelay = 2;
constexpr double kPageDelay = 0.5;
constexpr double kResizeDelay = 0.1;

/// Time for the window to take a new size.
double DeviceDelay() {
    // The editor is tested first, so it gets its shorter delay on Windows too.
    return Common::isEditor() ? 0.1 : Common::isWin() ? 0.2 : 3;
}

/// Time for the tool's buttons to leave the screen.
double SaveDelay() {
    // On Windows the save waits as long as a change of size does; elsewhere it is scheduled with
    // no delay.
    return Common::isWin() ? DeviceDelay() : 0;
}

void ShowProgress(const char* verb, const ScreenShotInfo& target, const std::string& more = "") {
    LOG_INFO("{} {} {}x{} {}{} (target {} of {}){}", verb, target.name, target.width, target.height,
             StoreOutput::LanguageFolder(), target.isHd ? " HD" : "", target.index + 1,
             ScreenDeviceInfo::main().listDevice.size(), more);
}

/// How many of the target's pictures are there already. A capture never replaces one.
int CountKept(const ScreenShotInfo& target) {
    int kept = 0;
    for (int page = 0; page < target.pageCount(); ++page) {
        // Adds one for each file found. The paths depend on the current language, so the target
        // must have been selected before its pictures are counted.
        kept += files::IsFile(StoreOutput::GetSaveScreenShotFilePath(target, page));
    }
    return kept;
}

}  // namespace

void UIScreenShotController::OnClickSaveAuto() {
    // A second press during a run does nothing; FinishRun clears the flag.
    if (std::exchange(isRunDoAutoSaveOneScreenShot_, true)) return;
    indexScreenShot_ = 0;
    targetsKept_ = 0;
    runStart_ = Clock::main().now();
    // The run opens its first page itself, so an open that is still pending would only repeat it.
    isPageToOpen_ = false;
    ShowScreenShotUI(false);
    // The language buttons may have left the app in another language than the target's.
    SelectDevice(deviceInfoNow_.index);
    DoAutoSaveOneScreenShot();
}

void UIScreenShotController::RunAlone() {
    // Set before the run is scheduled, so that its end cannot be missed. An empty list of missing
    // files gives status 0.
    onFinished = {*this, [](const auto& missing) { Engine::main().Quit(missing.empty() ? 0 : 1); }};
    CallAfter(*this, 1, [this] { OnClickSaveAuto(); });
}

// One step of the run: it opens a page, or moves on when the target has no more. The page's ready
// report leads through OnUIDidFinishCallBack, DoClickSave and OnSave to GoOnWithNextPage, which
// raises the page number and calls this again. A save by button comes through here too, without
// the time limit, so after the last page it also goes on to the next target, and in the end to the
// resize pass.
void UIScreenShotController::DoAutoSaveOneScreenShot() {
    UpdateTotal();
    const int page = indexScreenShot_;
    if (page < totalScreenShot_) {
        LOG_DEBUG("DoAutoSaveOneScreenShot:GotoScrenShot={} totalScreenShot={}", page, totalScreenShot_);
        UpdateTitle();
        if (isRunDoAutoSaveOneScreenShot_) {
            if (page == 0) ShowCaptureOrKeep();
            // The wait must exist before the page is opened below, because a report that arrives
            // without one is ignored.
            CallAfter(pageWait_.emplace(), kPageTimeLimit, [this, page] {
                // Ending the wait first means that a late report from this page cannot advance the
                // run a second time.
                pageWait_.reset();
                LOG_ERROR("page {} of {} never reported ready", page + 1, deviceInfoNow_.name);
                NoteMissing();
                GoOnWithNextPage();
            });
        }
        const auto began = std::chrono::steady_clock::now();
        OnGotoScrenShot(page);
        LOG_DEBUG("DoAutoSaveOneScreenShot:idx={} tick={}ms", page,
                  (std::chrono::steady_clock::now() - began) / std::chrono::milliseconds(1));
        return;
    }

    indexScreenShot_ = 0;
    // A false answer means that the selection has wrapped round, so every main target has had its
    // turn. Otherwise the delay lets the window take the new size before a page opens in it.
    if (OnDeviceNext(true)) return CallAfter(*this, DeviceDelay(), [this] { DoAutoSaveOneScreenShot(); });
    ShowStatus(fmt::format("Time={}s,all main device has screenShot", secondsOfRun()));
    OnScreenShotImageConvert();
}

void UIScreenShotController::ShowCaptureOrKeep() {
    const int kept = CountKept(deviceInfoNow_);
    // Counts targets and not pictures: one with two of five pictures there adds one, just like a
    // complete one.
    if (kept > 0) ++targetsKept_;
    if (kept == totalScreenShot_) {
        ShowProgress("keeping", deviceInfoNow_, ", whose pictures an earlier run made");
    } else if (kept > 0) {
        ShowProgress("capturing", deviceInfoNow_,
                     fmt::format(", but keeping {} of its {} pictures from an earlier run", kept, totalScreenShot_));
    } else {
        ShowProgress("capturing", deviceInfoNow_);
    }
}

void UIScreenShotController::OnUIDidFinishCallBack() {
    // Reports from pages opened by hand, and repeated reports from one page, find no wait and end
    // here.
    if (!pageWait_) return;
    // Drops the time limit together with the wait, so the page is not also noted as missing.
    pageWait_.reset();
    CallAfter(*this, kSettleDelay, [this] { DoClickSave(); });
}

void UIScreenShotController::DoClickSave() {
    // The buttons lie over the page, so they are hidden and given time to go before the screen is
    // read.
    ShowScreenShotUI(false);
    CallAfter(*this, SaveDelay(), [this] { OnSave(); });
}

void UIScreenShotController::OnSave() {
    // A failed save is noted and the run goes on, so one bad page does not cost the others.
    if (!DoSave()) NoteMissing();
    GoOnWithNextPage();
}

bool UIScreenShotController::DoSave() {
    const bool isSaved = StoreOutput::SaveCapture(deviceInfoNow_, indexScreenShot_);
    // In a run the buttons stay hidden from page to page, until FinishRun shows them again.
    if (!isRunDoAutoSaveOneScreenShot_) ShowScreenShotUI(true);
    return isSaved;
}

void UIScreenShotController::GoOnWithNextPage() {
    CallAfter(*this, kPageDelay, [this] {
        ShowScreenShotUI(!isRunDoAutoSaveOneScreenShot_);
        ++indexScreenShot_;
        DoAutoSaveOneScreenShot();
    });
}

void UIScreenShotController::OnClickBtnPngConVert() {
    LOG_DEBUG("UIScreenShotController OnClickBtnPngConVert start");
    // FinishRun reports the time since this moment, so a resize pass started on its own needs its
    // own start.
    runStart_ = Clock::main().now();
    OnScreenShotImageConvert();
}

void UIScreenShotController::OnPngConVert() {
    CallAfter(*this, 2, [this] { OnClickBtnPngConVert(); });
}

void UIScreenShotController::OnScreenShotImageConvert() {
    ShowScreenShotUI(false);
    indexScreenShot_ = 0;
    SelectDevice(ScreenDeviceInfo::main().GetFirstDevice(false));
    // Asked for a target that is not main, the selection still ended on a main one, so there is
    // nothing to resize.
    if (deviceInfoNow_.isMain) return FinishRun();
    LOG_DEBUG("InitConvertDevice:indexDevice={}name={}", deviceInfoNow_.index, deviceInfoNow_.name);
    DoConvertScreenImageSize();
}

// Does one page for each call and then schedules itself, so the app can draw and show progress in
// between. A target with five pages takes five calls that save and a sixth that moves on.
void UIScreenShotController::DoConvertScreenImageSize() {
    UpdateTotal();
    if (indexScreenShot_ < totalScreenShot_) {
        if (indexScreenShot_ == 0) ShowProgress("resizing", deviceInfoNow_);
        UpdateTitle();
        if (!StoreOutput::SaveResized(deviceInfoNow_, indexScreenShot_)) NoteMissing();
        ++indexScreenShot_;
    } else if (deviceInfoNow_.index == ScreenDeviceInfo::main().GetLastDevice(false)) {
        return FinishRun();
    } else {
        indexScreenShot_ = 0;
        OnDeviceNext(false);
    }
    CallAfter(*this, kResizeDelay, [this] { DoConvertScreenImageSize(); });
}

void UIScreenShotController::NoteMissing() {
    // The path comes from the current target, page and language, so this must be called before any
    // of them moves on. For a resized target it names the JPG, even when just the PNG copy failed.
    listMissing_.push_back(StoreOutput::GetSaveScreenShotFilePath(deviceInfoNow_, indexScreenShot_));
}

void UIScreenShotController::FinishRun() {
    // The list is moved out, so the next run starts with an empty one and the callback below gets
    // a list that a new run cannot change.
    const std::vector<std::string> missing = std::exchange(listMissing_, {});
    isRunDoAutoSaveOneScreenShot_ = false;
    // Back at the start, so that the buttons act on a target that can be captured.
    indexScreenShot_ = 0;
    SelectDevice(ScreenDeviceInfo::main().GetFirstDevice(true));
    // Records the size as known, so the next frame does not take it for a change unless the screen
    // changes again.
    screenSize_ = Screen::main().size();
    OnGotoScrenShot(0);
    ShowScreenShotUI(true);

    ShowStatus(fmt::format("Time={}s,all  has finished{}", secondsOfRun(),
                           missing.empty() ? "" : fmt::format(", {} missing", missing.size())));
    for (const std::string& file : missing) LOG_ERROR("missing: {}", file);
    if (const int kept = std::exchange(targetsKept_, 0)) {
        LOG_INFO(
            "{} targets kept pictures of an earlier run, as a capture never replaces a file; to make them "
            "again, clear the output first (--clear, or the Clear button)",
            kept);
    }
    LOG_INFO("the store's pictures are in {}", GetRootDirOutPut());
    // Comes last, because the callback may end the program, as RunAlone's does, and the report has
    // to be logged by then.
    onFinished(missing);
}

int UIScreenShotController::secondsOfRun() const {
    // Cuts off the fraction: 12.9 seconds are reported as 12.
    return static_cast<int>(Clock::main().now() - runStart_);
}

}  // namespace pintu
