#pragma once

#include "app/PackFolders.h"
#include "app/media/FileDownloadQuorl.h"
#include "engine/input/Pointer.h"
#include "platform/pack/PackInstaller.h"
#include "uikit/widget/UIProgress.h"
#include "uikit/widget/UIText.h"

namespace pintu {

/// Downloads and unpacks the resource pack in view of the player. A failure keeps the old pack. A failed download,
/// a trickling one too, offers another try, and Back goes on without it; a pack that cannot be installed, one above
/// the ceiling, or a full disk, lets the game go on with the pack that it has.
class UICloudResController : public UIView, public BackReceiver {
public:
    static void Describe(Fields<UICloudResController>& fields);

    /// Asks again for the pack, resuming where the last try stopped.
    void StartDownloadQuorl();
    void StartDownload() { StartDownloadQuorl(); }
    void OnClickBtnAgain() { StartDownloadQuorl(); }
    void OnBack() override;

    Handle<UIProgress> uiProgress;
    Handle<UIText> textTitle;
    Handle<UIText> textVersionLocal;
    Handle<UIText> textVersionWeb;
    Handle<Object> btnAgain;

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
    /// Shows why, and goes on with the pack on disk after a moment.
    void CarryOn(std::string text);

    PackInstaller installer_{PackFolders::rootPath()};
    Handle<FileDownloadQuorl> fileDownloadQuorl_;
    bool isStartZip_ = false;
};

}  // namespace pintu
