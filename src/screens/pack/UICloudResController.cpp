#include "screens/pack/UICloudResController.h"

#include "app/Common.h"
#include "app/Config.h"
#include "app/ConfigAudio.h"
#include "app/ImageRes.h"
#include "app/media/ZipLib.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Fields.h"
#include "engine/storage/DiskWriter.h"
#include "engine/time/Scheduler.h"
#include "platform/pack/CloudRes.h"
#include "platform/pack/DownloadText.h"
#include "screens/pack/CloudResViewController.h"

namespace pintu {
namespace {

/// How long a failure that no try would mend stays on the screen.
constexpr double kCarryOnSeconds = 3;

}  // namespace

PINTU_COMPONENT(UICloudResController, UIView);

void UICloudResController::Describe(Fields<UICloudResController>& fields) {
    fields.Field("uiProgress", &UICloudResController::uiProgress)
        .Field("textTitle", &UICloudResController::textTitle)
        .Field("textVersionLocal", &UICloudResController::textVersionLocal)
        .Field("textVersionWeb", &UICloudResController::textVersionWeb)
        .Field("btnAgain", &UICloudResController::btnAgain)
        .Handler("OnClickBtnAgain", &UICloudResController::OnClickBtnAgain);
}

void UICloudResController::OnCreate() {
    UIView::OnCreate();
    uiProgress->SetType(UIProgress::Type::NO_SLIDER);
    uiProgress->SetPercent(0);

    const CloudRes& pack = CloudRes::main();
    LOG_DEBUG("CheckVersion UICloudResController CloudRes resVersionWeb={} resVersionLocal={}", pack.resVersionWeb,
              pack.resVersionLocal);
    textVersionLocal->SetText(GetTextOfKey("CLOUD_RES_VERSION_NOW") + ":" + pack.resVersionLocal);
    textVersionWeb->SetText(GetTextOfKey("CLOUD_RES_VERSION_UPDATE") + ":" + pack.resVersionWeb);

    fileDownloadQuorl_ = &object().AddComponent<FileDownloadQuorl>();
    fileDownloadQuorl_->mostBytes = PackInstaller::kMostBytes;
    fileDownloadQuorl_->onProgress = {*this, &UICloudResController::OnFileDownloadQuorlProgress};
    fileDownloadQuorl_->onFail = {*this, &UICloudResController::OnFileDownloadQuorlDidFail};
    fileDownloadQuorl_->onFinish = {*this, &UICloudResController::OnFileDownloadQuorlDidFinish};
}

void UICloudResController::OnStart() {
    UIView::OnStart();
    OnUIDidFinish();
    Common::QuorlStartUpFinish();
    StartDownloadQuorl();
}

void UICloudResController::OnFrame() {
    if (!isStartZip_) return;
    const int percent = ZipLib::main().GetPercent();
    LOG_DEBUG("CloudRes UnZip  GetPercent ={}", percent);
    ShowProgress(percent, fmt::format("{}({}%)", GetTextOfKey("CLOUD_RES_ZIPFILE"), percent));
    RequestFrame();
}

void UICloudResController::StartDownloadQuorl() {
    const std::string url = Config::main().urlCloudRes();
    LOG_DEBUG("CloudRes urlCloudRes={}", UrlForLog(url));
    if (!installer_.PrepareDownload(CloudRes::main().resVersionWeb)) {
        return ShowFailure(GetTextOfKey("CLOUD_RES_INSTALL_FAIL"));
    }
    ShowProgress(0, GetTextOfKey("CLOUD_RES_CONNECTING"));
    fileDownloadQuorl_->Download(url, installer_.zipFile());
}

void UICloudResController::OnFileDownloadQuorlProgress(FileDownloadQuorl& download) {
    ShowProgress(download.downloadPercent,
                 DownloadText(download.downloadPercent, download.downloadSpeed, download.lengthByte));
}

void UICloudResController::OnFileDownloadQuorlDidFail(FileDownloadQuorl& download, const std::string&) {
    // The download has logged its reason, which is for developers. A pack above the ceiling is refused as a bad one is:
    // another try would fetch the same.
    if (download.isTooLarge) return CarryOn(GetTextOfKey("CLOUD_RES_INSTALL_FAIL"));
    ShowFailure(GetTextOfKey("CLOUD_RES_DOWNLOAD_FAIL"));
}

void UICloudResController::OnFileDownloadQuorlDidFinish(FileDownloadQuorl&) {
    CallAfter(*this, 0, [this] { StartUnZip(); });
}

void UICloudResController::StartUnZip() {
    LOG_DEBUG("CloudRes UnZip outPath ={}", installer_.stagingFolder().string());
    installer_.PrepareUnpack();
    isStartZip_ = true;
    ZipLib::main().onFinish = {*this, &UICloudResController::OnZipLibDidFinish};
    ZipLib::main().UnZipFile(installer_.zipFile(), installer_.stagingFolder(), PackInstaller::kUnpackLimits);
}

void UICloudResController::OnZipLibDidFinish(bool isSuccess) {
    LOG_DEBUG("CloudRes UnZip OnZipLibDidFinish GetPercent ={}", ZipLib::main().GetPercent());
    isStartZip_ = false;
    if (!isSuccess) return OnInstalled(false);
    // The exchange waits for the disk, which may take seconds.
    DiskWriter::main().Write(
        *this, [installer = installer_] { return installer.Commit(); },
        [this](bool isInstalled) { OnInstalled(isInstalled); });
}

void UICloudResController::OnInstalled(bool isInstalled) {
    // A bad zip goes too, or the next try would take it for a finished download.
    installer_.CleanUp();
    // The server would only send the same pack again, so the game goes on with the one it has; the next start asks
    // anew.
    if (!isInstalled) return CarryOn(GetTextOfKey("CLOUD_RES_INSTALL_FAIL"));

    // These tables were read while the old pack, or none, was in place.
    ImageRes::main() = ImageRes();
    ConfigAudio::main() = ConfigAudio();
    ShowProgress(100, GetTextOfKey("CLOUD_RES_ZIPFILE_FINISH"));
    CallAfter(*this, 0.1, [] { CloudResViewController::main().onInstalled(); });
}

void UICloudResController::ShowProgress(int percent, std::string text) {
    btnAgain->SetActive(false);
    uiProgress->SetPercent(static_cast<float>(percent));
    textTitle->SetText(std::move(text));
}

void UICloudResController::ShowFailure(std::string text) {
    // Trying again mends no full disk.
    if (!installer_.HasRoom()) return CarryOn(std::move(text));
    textTitle->SetText(std::move(text));
    btnAgain->SetActive(true);
    LayOut();
}

void UICloudResController::CarryOn(std::string text) {
    textTitle->SetText(std::move(text));
    btnAgain->SetActive(false);
    LayOut();
    installer_.CleanUp();
    CallAfter(*this, kCarryOnSeconds, [] { CloudResViewController::main().onInstalled(); });
}

void UICloudResController::OnBack() {
    // Only a failed try may be left; the game then goes on with the pack it has, as it does without a network.
    if (btnAgain->activeSelf()) CloudResViewController::main().onInstalled();
}

}  // namespace pintu
