/*
 * Builds the settings rows, acts on a tap according to the row's tag, and builds the rows again
 * after the language chooser closes. Music and sound have no action here, as the cell's own switch
 * handles them.
 */
#include "screens/setting/UISettingControllerBase.h"

#include "app/AppString.h"
#include "app/Common.h"
#include "app/Config.h"
#include "app/Language.h"
#include "app/Source.h"
#include "dialogs/UpdateAlert.h"
#include "dialogs/gate/ParentGateViewController.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Preferences.h"
#include "platform/version/AppVersion.h"
#include "uikit/ScreenController.h"
#include "uikit/popup/PopUpManager.h"

namespace pintu {

PINTU_COMPONENT(UISettingControllerBase, UIListScreen);

void UISettingControllerBase::OnCreate() {
    list_.callbackClick = {*this, &UISettingControllerBase::OnCellItemDidClick};
    list_.Attach(*tableView, cellItemPrefab, ColumnsRule(1, 160));
    // The call is virtual, so an override already runs during creation; the list must be attached
    // by then.
    UpdateItem();
}

void UISettingControllerBase::OnStart() {
    if (controller() && controller()->naviController) btnBack->SetActive(false);
    UIListScreen::OnStart();
    OnUIDidFinish(0.5f);
}

void UISettingControllerBase::UpdateItem() {
    std::vector<ItemInfo> rows;
    const auto add = [&rows](SettingItemTag tag, const char* key, const std::string& suffix = {}) {
        rows.emplace_back().tag = tag;
        rows.back().title = GetTextOfKey(key) + suffix;
    };
    // Until the version check has finished there are three rows: language, music and sound.
    // Afterwards there are four, or five with the review row.
    if (AppVersion::appCheckHasFinished()) {
        // A row whose page is not set would lead a parent through the gate to nothing.
        if (Config::main().channel() != Source::game4399 && AppVersion::main().hasCommentPage()) {
            add(TAG_SETTING_COMMENT, AppString::STR_SETTING_COMMENT);
        }
        add(TAG_SETTING_VERSION, AppString::STR_SETTING_VERSION, "(" + Common::GetAppVersion() + ")");
    }
    add(TAG_SETTING_LANGUAGE, AppString::STR_SETTING_LANGUAGE);
    add(TAG_SETTING_BACKGROUND_MUSIC, AppString::STR_SETTING_BACKGROUND_MUSIC);
    add(TAG_SETTING_SOUND, "STR_SETTING_SOUND");
    list_.SetItems(std::move(rows));
}

void UISettingControllerBase::OnCellItemDidClick(UISettingCellItem& item) {
    if (item.tagValue == TAG_SETTING_COMMENT) {
        ParentGateViewController::main().Guard({*this, [] { AppVersion::main().GotoComment(); }});
    }
    if (item.tagValue == TAG_SETTING_VERSION) ShowUpdateAlert();
    if (item.tagValue == TAG_SETTING_LANGUAGE) ShowLanguage();
    // Runs when the action has been started, not when it has ended: the gate and the chooser
    // answer later, through their callbacks.
    OnClickItem(item);
}

void UISettingControllerBase::ShowLanguage() {
    const PrefabPtr chooser = LoadFirstTemplate({"App/Prefab/Setting/UILanguage", "Prefab/Setting/UILanguage"});
    // With neither template to be had, the tap opens nothing.
    if (!chooser) return;
    const auto noteOpen = [](UIViewPop&) { LOG_DEBUG("UIViewAlert Open "); };
    PopUpManager::main()->Show(chooser->path(), {*this, noteOpen},
                               {*this, &UISettingControllerBase::OnUILanguageDidClose});
}

void UISettingControllerBase::OnUILanguageDidClose(UIViewPop& /*chooser*/) {
    // The chooser hands nothing back, so the choice must be in the preferences before it closes.
    // This runs on every close, whether or not another language was picked.
    const int stored = Preferences::main().GetInt(AppString::STR_KEY_LANGUAGE);
    Language::main().SetLanguage(static_cast<SystemLanguage>(stored), true);
    // Titles are finished strings, made when the rows are built, so another language needs new
    // rows and then a new layout.
    UpdateItem();
    LayOut();
}

}  // namespace pintu
