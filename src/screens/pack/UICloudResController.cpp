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
/// How long the screen shows before it offers to go on without the pack. A quick pack is in place by then.
constexpr double kWayOnSeconds = 3;
/// The longest that the screen downloads, and a download that would not end by then at its pace is stopped after
/// 20 seconds: a slow hotel or portal network holds a child up for as little as it can.
constexpr double kMostDownloadSeconds = 180;

}  // namespace

PINTU_COMPONENT(UICloudResController, UIView);

void UICloudResController::Describe(Fields<UICloudResController>& fields) {
    fields.Field("uiProgress", &UICloudResController::uiProgress)
        .Field("textTitle", &UICloudResController::textTitle)
        .Field("textVersionLocal", &UICloudResController::textVersionLocal)
        .Field("textVersionWeb", &UICloudResController::textVersionWeb)
        .Field("btnAgain", &UICloudResController::btnAgain)
        .Field("btnGoOn", &UICloudResController::btnGoOn)
        .Handler("OnClickBtnAgain", &UICloudResController::OnClickBtnAgain)
        .Handler("OnClickBtnGoOn", &UICloudResController::OnClickBtnGoOn);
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
    fileDownloadQuorl_->mostSeconds = kMostDownloadSeconds;
    fileDownloadQuorl_->onProgress = {*this, &UICloudResController::OnFileDownloadQuorlProgress};
    fileDownloadQuorl_->onFail = {*this, &UICloudResController::OnFileDownloadQuorlDidFail};
    fileDownloadQuorl_->onFinish = {*this, &UICloudResController::OnFileDownloadQuorlDidFinish};
}

void UICloudResController::OnStart() {
    UIView::OnStart();
    OnUIDidFinish();
    Common::QuorlStartUpFinish();
    StartDownloadQuorl();
    CallAfter(*this, kWayOnSeconds, [this] { ShowWayOn(); });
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
    // another try would fetch the same. One too slow for now is taken up again at the next start.
    if (download.isTooLarge) return CarryOn(GetTextOfKey("CLOUD_RES_INSTALL_FAIL"));
    if (download.isTooSlow) return CarryOn(GetTextOfKey("CLOUD_RES_DOWNLOAD_LATER"), true);
    ShowFailure(GetTextOfKey("CLOUD_RES_DOWNLOAD_FAIL"));
}

void UICloudResController::OnFileDownloadQuorlDidFinish(FileDownloadQuorl&) {
    CallAfter(*this, 0, [this] { StartUnZip(); });
}

void UICloudResController::StartUnZip() {
    LOG_DEBUG("CloudRes UnZip outPath ={}", installer_.stagingFolder().string());
    installer_.PrepareUnpack();
    // The unpacking takes a second or two, and leaving in its midst would only waste it. Nor is the exchange that
    // follows left: its answer resets the tables that were read from the old pack.
    isStartZip_ = true;
    btnGoOn->SetActive(false);
    ZipLib::main().onFinish = {*this, &UICloudResController::OnZipLibDidFinish};
    ZipLib::main().UnZipFile(installer_.zipFile(), installer_.stagingFolder(), PackInstaller::kUnpackLimits);
}

void UICloudResController::OnZipLibDidFinish(bool isSuccess) {
    LOG_DEBUG("CloudRes UnZip OnZipLibDidFinish GetPercent ={}", ZipLib::main().GetPercent());
    if (!isSuccess) return OnInstalled(false);
    // The exchange waits for the disk, which may take seconds.
    DiskWriter::main().Write(
        *this, [installer = installer_] { return installer.Commit(); },
        [this](bool isInstalled) { OnInstalled(isInstalled); });
}

void UICloudResController::OnInstalled(bool isInstalled) {
    isStartZip_ = false;
    // A bad zip goes too, or the next try would take it for a finished download.
    installer_.CleanUp();
    // The server would only send the same pack again, so the game goes on with the one it has; the next start asks
    // anew.
    if (!isInstalled) return CarryOn(GetTextOfKey("CLOUD_RES_INSTALL_FAIL"));

    // These tables were read while the old pack, or none, was in place.
    ImageRes::main() = ImageRes();
    ConfigAudio::main() = ConfigAudio();
    ShowProgress(100, GetTextOfKey("CLOUD_RES_ZIPFILE_FINISH"));
    CallAfter(*this, 0.1, [this] { GoOn(); });
}

void UICloudResController::ShowProgress(int percent, std::string text) {
    // The buttons share a row, which is laid out again when one of them comes or goes.
    if (btnAgain->activeSelf()) {
        btnAgain->SetActive(false);
        LayOut();
    }
    uiProgress->SetPercent(static_cast<float>(percent));
    textTitle->SetText(std::move(text));
}

void UICloudResController::ShowFailure(std::string text) {
    // Trying again mends no full disk.
    if (!installer_.HasRoom()) return CarryOn(std::move(text));
    textTitle->SetText(std::move(text));
    btnAgain->SetActive(true);
    ShowWayOn();
    LayOut();
}

void UICloudResController::ShowWayOn() {
    if (isStartZip_ || isGoingOn_) return;
    btnGoOn->SetActive(true);
    LayOut();
}

void UICloudResController::CarryOn(std::string text, bool keepsDownload) {
    textTitle->SetText(std::move(text));
    btnAgain->SetActive(false);
    LayOut();
    if (!keepsDownload) installer_.CleanUp();
    CallAfter(*this, kCarryOnSeconds, [this] { GoOn(); });
}

void UICloudResController::GoOn() {
    if (std::exchange(isGoingOn_, true)) return;
    // The download ends with this screen; the zip keeps what came, and its label says of which version it is.
    CloudResViewController::main().onInstalled();
}

void UICloudResController::OnBack() {
    // The game goes on with the pack it has, as it does without a network; without one, with its own content.
    if (!isStartZip_) GoOn();
}

}  // namespace pintu
