#pragma once

#include "app/PackFolders.h"
#include "app/media/FileDownloadQuorl.h"
#include "platform/pack/PackInstaller.h"
#include "uikit/widget/UIProgress.h"
#include "uikit/widget/UIText.h"

namespace pintu {

/// Downloads and unpacks the resource pack in view of the player. A failure keeps the old pack and offers another try.
class UICloudResController : public UIView {
public:
    static void Describe(Fields<UICloudResController>& fields);

    /// Asks again for the pack, resuming where the last try stopped.
    void StartDownloadQuorl();
    void StartDownload() { StartDownloadQuorl(); }
    void OnClickBtnAgain() { StartDownloadQuorl(); }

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
    void OnFileDownloadQuorlDidFail(FileDownloadQuorl&, const std::string& error) { ShowFailure(error); }
    void OnFileDownloadQuorlDidFinish(FileDownloadQuorl& download);
    void StartUnZip();
    void OnZipLibDidFinish(bool isSuccess);
    void ShowProgress(int percent, std::string text);
    void ShowFailure(std::string text);

    PackInstaller installer_{PackFolders::rootPath()};
    Handle<FileDownloadQuorl> fileDownloadQuorl_;
    bool isStartZip_ = false;
};

}  // namespace pintu
