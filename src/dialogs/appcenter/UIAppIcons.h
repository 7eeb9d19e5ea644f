#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/ItemInfo.h"
#include "app/media/RemotePicture.h"
#include "uikit/widget/UIButton.h"

namespace pintu {

/// Shows the first apps of a list as icons on buttons. A button appears when its icon has arrived.
class UIAppIcons : public UIView {
public:
    static TexturePtr RoundRectTexture(const TexturePtr& tex);

    std::vector<ItemInfo> listApp;

protected:
    /// Whether this build may promote other apps yet.
    static bool IsAllowed();
    /// Hides the buttons and, where allowed, fetches the list of that name; the app's own copy stands in on failure.
    void RequestList(const std::string& file, const std::vector<Handle<UIButton>>& buttons);
    void OnClickApp(int idx);

private:
    struct Slot {
        Handle<UIButton> button;
        RemotePicture icon;
    };

    void ShowList(Bytes data);
    /// Fetches the icon of the button at `idx`.
    void startParserImage(const std::string& url, size_t idx);
    /// Shows an arrived icon on its button, and with it the button. A missing icon leaves the button hidden.
    void LoadIconImage(size_t idx, const TexturePtr& icon);

    std::deque<Slot> slots_;
};

}  // namespace pintu
