#pragma once

#include "engine/render/Texture.h"
#include "games/UIGameBase.h"

namespace pintu {

class HttpRequest;
class JigsawBoard;

/// What the screens of both jigsaws share: the background, the top bar's parts, the way back, the rewarded-video tip,
/// and the developer's export of level pictures. A subclass calls UpdateLevel when it starts.
class UIGameJigsaw : public UIGameBase {
public:
    static void Describe(Fields<UIGameJigsaw>& fields);

    /// The base's layout, and then the title made narrow enough to leave every button of the top bar free.
    void LayOut() override;
    void OnClickBtnBack() override;
    void OnUIShareDidClick(const ItemInfo& item) override;

    /// The picture of a level of the current place; empty when there is no such level.
    std::string GetImageResourcePath(int lv) const;
    /// An alert whose yes starts a rewarded video.
    void ShowAdVideoTips();
    /// Fetches a picture for the current board, through the cache of this run; a reply that comes after the board was
    /// replaced is dropped.
    void StartParsePic(const std::string& url);

    /// Play has closed the options: the pieces are scattered for play.
    void OnUIPintuOptionDidClose();
    /// An option has changed, and the level is built anew with it.
    void OnUIPintuOptionDidSlider();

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
    /// None while there is no level to play.
    virtual JigsawBoard* board() const = 0;
    /// The picture that StartParsePic fetched has come.
    virtual void OnParsePicFinished(TexturePtr tex) = 0;
    /// Shows the level's name where the screen has one to show.
    virtual void CheckShowTitle() {}
    /// Puts a new board, named "GamePintu", into the world area.
    template <class Board>
    Board& CreateBoard() {
        return CreateBoardObject().AddComponent<Board>();
    }

private:
    Object& CreateBoardObject();
    void FitTitle();
    void OnHttpRequestFinished(const HttpRequest& request, bool isSuccess, const Bytes& data);

    /// The title's width and place in the template, which it keeps where the bar is wide enough.
    float titleWidth_ = 0;
    float titleX_ = 0;
};

}  // namespace pintu
