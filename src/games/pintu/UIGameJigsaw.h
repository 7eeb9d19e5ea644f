#pragma once

#include "engine/render/Texture.h"
#include "games/UIGameBase.h"

namespace pintu {

/// What the screens of both jigsaws share: the background, the top bar's parts, the way back, the rewarded-video tip,
/// and the developer's export of level pictures. A subclass calls UpdateLevel when it starts.
class UIGameJigsaw : public UIGameBase {
public:
    static void Describe(Fields<UIGameJigsaw>& fields);

    void OnClickBtnBack() override;
    void OnUIShareDidClick(const ItemInfo& item) override;

    /// The picture of a level of the current place; empty when there is no such level.
    std::string GetImageResourcePath(int lv) const;
    /// An alert whose yes starts a rewarded video.
    void ShowAdVideoTips();

    /// Exports the current place's level pictures.
    void DoConvertImage();
    /// The world as the camera sees it.
    TexturePtr OnScreenShot() const;

    Handle<Object> objTopBar;
    Handle<UIButton> btnTitle;
    Handle<UIButton> btnBack;

protected:
    void OnCreate() override;
    virtual void OnAdVideoTipsAnswered() {}
    /// Puts a new board, named "GamePintu", into the world area.
    template <class Board>
    Board& CreateBoard() {
        return CreateBoardObject().AddComponent<Board>();
    }

private:
    Object& CreateBoardObject();
};

}  // namespace pintu
