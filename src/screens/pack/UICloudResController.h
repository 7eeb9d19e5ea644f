#pragma once

#include "app/PackFolders.h"
#include "app/media/FileDownloadQuorl.h"
#include "engine/input/Pointer.h"
#include "platform/pack/PackInstaller.h"
#include "uikit/widget/UIProgress.h"
#include "uikit/widget/UIText.h"

namespace pintu {

/// Downloads and unpacks the resource pack in view of the player. A failure keeps the old pack. A child may go on
/// with the pack there is at any time before the unpacking, by Back or by the play button that shows after a moment;
/// a download too slow to end within a few minutes goes on by itself, and the next start resumes it. A failed download
/// offers another try; a pack that cannot be installed, one above the ceiling, or a full disk, lets the game go on
/// with the pack that it has.
class UICloudResController : public UIView, public BackReceiver {
public:
    static void Describe(Fields<UICloudResController>& fields);

    /// Asks again for the pack, resuming where the last try stopped.
    void StartDownloadQuorl();
    void StartDownload() { StartDownloadQuorl(); }
    void OnClickBtnAgain() { StartDownloadQuorl(); }
    /// Goes on with the pack there is, or with the game's own content when there is none; the bytes that came stay
    /// for the next start.
    void OnClickBtnGoOn() { GoOn(); }
    void OnBack() override;

    Handle<UIProgress> uiProgress;
    Handle<UIText> textTitle;
    Handle<UIText> textVersionLocal;
    Handle<UIText> textVersionWeb;
    Handle<Object> btnAgain;
    Handle<Object> btnGoOn;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void OnFileDownloadQuorlProgress(FileDownloadQuorl& download);
    void OnFileDownloadQuorlDidFail(FileDownloadQuorl& download, const std::string&);
    void OnFileDownloadQuorlDidFinish(FileDownloadQuorl& download);
    void StartUnZip();
    void OnZipLibDidFinish(bool isSuccess);
    void OnInstalled(bool isInstalled);
    void ShowProgress(int percent, std::string text);
    void ShowFailure(std::string text);
    void ShowWayOn();
    /// Shows why, and goes on with the pack on disk after a moment. The bytes of the download are removed unless the
    /// next start is to go on from them.
    void CarryOn(std::string text, bool keepsDownload = false);
    /// Leaves the screen for the home screen, once.
    void GoOn();

    PackInstaller installer_{PackFolders::rootPath()};
    Handle<FileDownloadQuorl> fileDownloadQuorl_;
    bool isStartZip_ = false;
    bool isGoingOn_ = false;
};

}  // namespace pintu
