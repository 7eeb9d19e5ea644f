#pragma once

#include <sys/types.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Callback.h"

namespace pintu {

/// A question that another program asks, and answers on its standard output, while the frames go on. The program is
/// ended with this object.
class OutsideDialog : public Tracked {
public:
    ~OutsideDialog() override;

    /// Starts the program from an argument list, unless one is still open. `onAnswer` is not called for an empty
    /// answer.
    void Open(std::vector<std::string> arguments, Callback<const std::string&> onAnswer);

private:
    void Close();

    pid_t process_ = 0;
    std::thread reader_;
};

}  // namespace pintu
