#pragma once

#include <exception>
#include <string>
#include <vector>

namespace pintu {

/// The exceptions that escaped from game code into the frame loop. The game goes on, so that one broken handler does
/// not end a child's play, but each is logged, and tests and the driver fail on them.
class Faults {
public:
    static Faults& main();

    template <class Action>
    static void Guard(Action&& action) {
        try {
            action();
        } catch (const std::exception& error) {
            main().Report(error.what());
        }
    }

    void Report(const std::string& what);
    /// The faults since the last call.
    std::vector<std::string> Take();

private:
    std::vector<std::string> faults_;
};

}  // namespace pintu
