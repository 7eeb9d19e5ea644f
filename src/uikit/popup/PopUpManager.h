#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/time/Tween.h"
#include "uikit/popup/UIViewPop.h"

namespace pintu {

class Image;

/// Opens popups on the main canvas, each over a dimming panel of its own.
class PopUpManager : public Component {
public:
    /// The one on the scene root.
    static PopUpManager* main();

    /// Opens the template of that path, or else that key, in the next frame. There is one close handler: that of the
    /// popup opened last hears of every close.
    template <class T = UIViewPop>
    void Show(const std::string& pathPrefab, std::type_identity_t<Callback<T&>> onOpened = {},
              Callback<UIViewPop&> onClose = {}) {
        const auto handOver = [onOpened](UIViewPop& popup) {
            if (T* view = popup.object().GetComponent<T>()) onOpened(*view);
        };
        CallNextFrame(pathPrefab, {*this, handOver}, std::move(onClose));
    }
    template <class T = UIViewPop>
    void ShowByKey(const std::string& key, std::type_identity_t<Callback<T&>> onOpened = {},
                   Callback<UIViewPop&> onClose = {}) {
        Show<T>(PathOfKey(key), std::move(onOpened), std::move(onClose));
    }

    /// Takes the popup off the lists and fades its panel out. UIViewPop::Close calls it.
    void ClosePopup(UIViewPop& popup);
    /// Shows or hides the newest panel.
    void ShowPannl(bool show);
    /// Destroys every panel.
    void OnCloseAll();

protected:
    void OnCreate() override;

private:
    struct Entry {
        Handle<UIViewPop> popup;
        Handle<Image> panel;
        Tween fade;
    };

    static std::string PathOfKey(const std::string& key);
    void CallNextFrame(const std::string& name, Callback<UIViewPop&> onOpened, Callback<UIViewPop&> onClose);
    UIViewPop* Open(const std::string& name);

    std::vector<Entry> open_;
    Callback<UIViewPop&> onClose_;
};

}  // namespace pintu
