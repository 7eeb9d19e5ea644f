#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace pintu {

class Camera;
class Texture;
class UIViewController;

/// The base of every view: it knows its controller, resolves text, colour and picture keys, lays out what lies below it
/// and follows the language. A class that overrides OnStart calls this one's first.
class UIView : public Component {
public:
    static void Describe(Fields<UIView>& fields);

    /// Lays out the views on the direct children, then runs the layout components: now, and again 0.1 s later.
    virtual void LayOut();
    /// Runs every layout component on and below the object.
    void LayOutInternal();
    static void LayOutObj(const Object& obj);

    /// Has every view below this one read its texts again.
    virtual void UpdateLanguage();
    /// Tells each view below the object once, children before their parents.
    static void UpdateLanguageBelow(Object& obj);

    /// Its own controller, else that of the nearest bound view above it. Not yet known in OnCreate.
    UIViewController* controller() const;
    UIViewController* GetControllerInternal() const { return controller_; }
    /// Makes this the controller's main view.
    void SetController(UIViewController* con);
    /// Reports to the controller, after the delay or else 0.1 s, that the screen is ready to be looked at.
    void OnUIDidFinish(float delay = 0);

    void SetViewParent(Object& obj);
    void SetParent(const UIView& parent) { SetViewParent(parent.object()); }
    /// Logs the names of the direct children.
    void GetChild() const;

    const std::string& keyText() const { return keyText_; }
    std::string GetKeyText() const { return GetTextOfKey(keyText_); }
    Color GetKeyColor(Color def = Color::White()) const;
    std::string GetKeyImage() const { return GetImageOfKey(keyImage); }
    // A blank key gives the empty text, black, and the empty path.
    static std::string GetTextOfKey(const std::string& key);
    static Color GetColorOfKey(const std::string& key);
    static std::string GetImageOfKey(const std::string& key);

    static Camera* mainCam();
    static Rect GetFrame(const UiRect* rect) { return rect ? rect->frame() : Rect{}; }
    Rect frame() const { return GetFrame(object().rect()); }
    Rect frameParent() const;
    static Rect frameMainWorld();

    bool visible() const { return object().activeSelf(); }
    /// Shows or hides the object, and lays it out.
    void SetActive(bool isActive);

    /// The texture's size in world units, else the rectangle's size.
    Vector2 GetContentSize() const;
    Vector2 GetBoundSize() const { return GetBoundSizeOfObject(&object()); }
    /// Scales the object so that its content takes that size.
    void SetBoundSize(Vector2 size);
    static Vector2 GetBoundSizeOfObject(const Object* obj);

    std::string keyColor;
    std::string keyImage;
    /// Taken when the file of `keyImage` does not exist.
    std::string keyImage2;
    /// The same two for landscape.
    std::string keyImageH;
    std::string keyImageH2;
    /// The view's position in a list.
    int index = 0;
    std::string id;
    std::shared_ptr<Texture> texture;
    bool isHideWhenAppstoreCheck = false;

protected:
    void OnStart() override;

    /// Only a view anchored at its parent's centre takes the size; any other keeps its corners.
    void ResizeKeepingCorners(Vector2 size);
    /// `keyImageH` in landscape when there is one, else `keyImage`.
    const std::string& keyImageForOrientation() const;

    std::string keyText_;

private:
    void ScheduleSettling();
    void DoUIFinish() const;

    Handle<UIViewController> controller_;
    /// When the last layout wants its second run. One pending call serves however many layouts came before it.
    double settleAt_ = 0;
    bool isSettlePending_ = false;
    bool isBelowUpToDate_ = false;
};

}  // namespace pintu
