#pragma once

#include "engine/time/Task.h"
#include "tooling/editor/DeveloperScene.h"

namespace pintu {

/// Replaces every transparent level picture by its merge onto the game's background, so the game need not do it.
class MergeTextureScene : public DeveloperScene {
public:
    static void Describe(Fields<MergeTextureScene>& fields);

    void OnClickBtnMerge() { Begin(); }

protected:
    void Run() override;

private:
    enum class Outcome { Kept, Replaced, Failed };

    Task<> DoMerge();
    /// A picture without alpha is kept as it is.
    static Outcome MergeItem(const std::string& path);
};

}  // namespace pintu
