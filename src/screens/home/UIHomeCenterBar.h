#pragma once

#include "engine/render/Texture.h"
#include "screens/home/UIHomeButtons.h"
#include "uikit/layout/LayOutGrid.h"

namespace pintu {

/// The ways into the game: its levels, a photo, the camera, net pictures; and the learning progress.
class UIHomeCenterBar : public UIHomeButtons {
public:
    static void Describe(Fields<UIHomeCenterBar>& fields);

    void OnClickBtnPlay() override;
    void OnClickBtnPhoto();
    void OnClickBtnCamera();
    void OnClickBtnNetImage();
    void OnClickBtnLearn();
    void OnClickBtnAddLove();
    /// The host's answer to Photo and Camera.
    void OnSysImageLibDidOpenFinish(const std::string& file);
    void LayOut() override;

    Handle<UIButton> btnLearn;
    Handle<UIButton> btnAddLove;
    Handle<UIButton> btnPhoto;
    Handle<UIButton> btnCamera;
    Handle<UIButton> btnNetImage;
    Handle<LayOutGrid> grid;

protected:
    void OnCreate() override;

private:
    void OnPhotoLoaded(TexturePtr photo);
};

}  // namespace pintu
