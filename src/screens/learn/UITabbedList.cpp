/*
 * Turns a list of places into tabs with translated titles, and passes a click on a tab to the
 * subclass through SegmentDidClick.
 */
#include "screens/learn/UITabbedList.h"

#include "engine/scene/Fields.h"
#include "games/LanguageManager.h"

namespace pintu {

PINTU_COMPONENT(UITabbedList, UIScreen);

void UITabbedList::Describe(Fields<UITabbedList>& fields) {
    fields.Field("uiSegment", &UITabbedList::uiSegment).Field("tableView", &UITabbedList::tableView);
}

void UITabbedList::UpdateSegment(const ItemList& places) {
    // The place names are refreshed first, because the loop below looks up each title in them.
    LanguageManager::main().UpdateLanguagePlace();
    uiSegment->InitValue(64, {1, 0, 0, 1}, Color::Black());
    uiSegment->callbackClick = {*this,
                                [this](UISegment&, SegmentItem& tab) { SegmentDidClick(tab.infoItem, tab.index); }};
    for (const ItemInfoPtr& place : places) {
        // A copy, so that the translated title does not overwrite the one in the shared place
        // record.
        ItemInfo tab = *place;
        tab.title = LanguageManager::main().LanguageOfPlaceItem(*place);
        uiSegment->AddItem(tab);
    }
    uiSegment->UpdateList();
}

}  // namespace pintu
