/*
 * Shows the categories of net pictures in a grid. Creation points the shared source's answers at
 * this screen and sizes the tiles; the start shows the spinner and requests the list, whose answer
 * the base class handles. A tap hands the category to the picture page and pushes that page.
 */
#include "screens/netimage/UINetImage.h"

#include "app/Source.h"
#include "app/StoreBuild.h"
#include "engine/scene/Fields.h"
#include "platform/ads/AdKitCommon.h"
#include "platform/netimage/NetImageParseCommon.h"
#include "screens/netimage/NetImageViewController.h"

namespace pintu {

PINTU_COMPONENT(UINetImage, UINetImageBase);

void UINetImage::Describe(Fields<UINetImage>& fields) {
    fields.Field("objTips", &UINetImage::objTips).Handler("OnShowAdVideo", &UINetImage::OnShowAdVideo);
}

void UINetImage::OnCreate() {
    NetImageParseCommon& source = NetImageParseCommon::main();
    source.CreateAPI(Source::QIHU_360);
    // The picture page puts its own delegate on the same source, so this screen claims the answers
    // whenever it is created.
    source.SetDelegate({.OnNetImageParseDidParseSortList = {*this, &UINetImage::OnListParsed}});
    SetUpGrid(UINetImageCellItem::TAG_IMAGE_SORT, 1.f / 3, 1.f / 6, 1);
    objTips->SetActive(StoreBuild::appCheckHasFinished());
    UiRect& table = tableView->rect();
    // Raises the table's lower edge by the strip's height, so that the strip covers no tiles.
    if (objTips->activeSelf()) table.SetOffsetMin({table.offsetMin().x, objTips->rect()->height()});
}

void UINetImage::OnStart() {
    UINetImageBase::OnStart();
    AwaitList();
    NetImageParseCommon::main().StartParseSortList();
}

void UINetImage::OnCellItemDidClick(UINetImageCellItem& item) {
    if (!controller() || !controller()->naviController) return;
    NetImageListViewController& pictures = NetImageListViewController::main();
    pictures.index = item.index;
    // Recorded before the push, so that the page asks for this category when it is built.
    pictures.StartParseImageList(list.RecordOf(item));
    controller()->naviController->Push(&pictures);
}

void UINetImage::OnShowAdVideo() {
    if (AdKitCommon* ads = AdKitCommon::main()) ads->ShowAdVideo();
}

}  // namespace pintu
