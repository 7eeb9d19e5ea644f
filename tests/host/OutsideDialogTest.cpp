/*
 * Runs small command line programs in place of a desktop dialog and checks how their output comes
 * back as an answer. The program runs beside the engine; its answer is posted to the dispatcher,
 * and the callback runs in a later engine step on the test's own thread.
 */
#include <gmock/gmock.h>

#include <future>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/time/Dispatcher.h"
#include "host/desktop/OutsideDialog.h"

namespace pintu {
namespace {

class OutsideDialogTest : public testing::Test {
protected:
    void Open(std::vector<std::string> program) {
        dialog->Open(std::move(program), {*dialog, [this](const std::string& answer) { answers.push_back(answer); }});
    }
    void AnswerWith(std::vector<std::string> program) {
        // Shared, because a std::function must be copyable and a promise is not.
        auto posted = std::make_shared<std::promise<void>>();
        // Set before the program starts, or a quick answer could be posted unnoticed and the wait
        // would never end.
        Dispatcher::main().SetWaker([posted] { posted->set_value(); });
        Open(std::move(program));
        posted->get_future().wait();
        Dispatcher::main().SetWaker({});
        engine.Step();
    }

    Engine engine{{}};
    std::optional<OutsideDialog> dialog{std::in_place};
    std::vector<std::string> answers;
};

TEST_F(OutsideDialogTest, PassesOnAnAnswerUntouchedByAnyShellAndNothingForCancel) {
    // This program fails without output; its end is still posted, but no answer is passed on.
    AnswerWith({"false"});
    AnswerWith({"echo", "/my 照片/$(x); a.png"});
    EXPECT_THAT(answers, testing::ElementsAre("/my 照片/$(x); a.png"));
}

TEST_F(OutsideDialogTest, AnOpenDialogHoldsUpNeitherFramesNorTheEnd) {
    Open({"sh", "-c", "sleep 1000; echo late"});
    // The first dialog is still open, so this request brings no answer.
    Open({"echo", "second"});
    engine.StepFor(1);
    // Destruction must not wait for the sleeping program.
    dialog.reset();
    engine.Step();
    EXPECT_THAT(answers, testing::IsEmpty());
}

TEST_F(OutsideDialogTest, AMissingProgramIsNamed) {
    LogCapture log;
    Open({"no-such-dialog"});
    EXPECT_THAT(log.text(Log::Level::Error), testing::HasSubstr("no-such-dialog"));
}

}  // namespace
}  // namespace pintu
