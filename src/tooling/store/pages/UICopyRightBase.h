#pragma once

#include "app/Source.h"
#include "tooling/store/pages/UIShotBase.h"
#include "uikit/widget/UIText.h"

namespace pintu {

/// The store account's copyright statement, with the app's name and id written into its blanks.
class UICopyRightBase : public UIShotBase {
public:
    static constexpr const char* kStore = Source::HUAWEI;

    static void Describe(Fields<UICopyRightBase>& fields);
    /// The picture of the statement.
    static std::string BackgroundPath();

    void LayOut() override;

    Handle<UIText> textName;
    Handle<UIText> textAppId;

protected:
    void OnCreate() override { imageBg->UpdateImage(BackgroundPath()); }
    void FillIn(const std::string& name, const std::string& appid);
};

}  // namespace pintu
