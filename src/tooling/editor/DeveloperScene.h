#pragma once

#include "uikit/UIView.h"

namespace pintu {

class UIText;

/// A screen of the editor that does one job and shows how far it is. Off screen, where nobody could press its button or
/// close it, it starts by itself and ends the program with the outcome.
class DeveloperScene : public UIView {
public:
    static void Describe(Fields<DeveloperScene>& fields);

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
};

}  // namespace pintu
