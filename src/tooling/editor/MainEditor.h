#pragma once

namespace pintu {

/// What the editor does before the app starts: it rewrites the index files of the templates and pictures.
class MainEditor {
public:
    static MainEditor& main();

    /// Only the first call of a run does anything. False when an index could not be written.
    bool Init();

private:
    bool isInited_ = false;
};

}  // namespace pintu
