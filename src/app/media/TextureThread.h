#pragma once

#include <functional>
#include <future>
#include <vector>

#include "engine/core/Strings.h"

namespace pintu {

/// Decodes pictures on worker threads, which are waited for at the end of the run.
class TextureThread {
public:
    /// Gets raw RGB bytes, rows from the bottom up, with the width and the height: none and zeros for no picture.
    using Action = std::function<void(Bytes pixels, int width, int height)>;

    static TextureThread& main();

    /// The action runs on the worker thread.
    void LoadTexThread(Bytes data, Action action);

private:
    std::vector<std::future<void>> jobs_;
};

}  // namespace pintu
