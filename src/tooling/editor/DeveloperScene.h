#pragma once

#include "engine/input/Pointer.h"
#include "uikit/UIView.h"

namespace pintu {

class UIText;

/// A screen of the editor that does one job and shows how far it is. Off screen, where nobody could press its button or
/// close it, it starts by itself and ends the program with the outcome.
class DeveloperScene : public UIView, public BackReceiver {
public:
    static void Describe(Fields<DeveloperScene>& fields);

    /// Escape, or Back, closes the editor as the store tool's does; a job that is running is let finish first, so
    /// that no picture is left half written.
    void OnBack() override;

    Handle<UIText> textTitle;

protected:
    void OnStart() override;
    virtual void Run() = 0;

    /// Runs the job, unless it is running.
    void Begin();
    /// Shows the text as the title; the log has it too.
    void ShowProgress(const std::string& text);
    /// Only shows it, for a step of many that the log would drown in.
    void ShowTitle(const std::string& text);
    void Finish(bool isSuccess, const std::string& text);

private:
    bool isRunning_ = false;
    bool isClosing_ = false;
};

}  // namespace pintu
