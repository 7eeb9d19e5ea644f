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
    Task<> DoMerge();
    static bool MergeItem(const std::string& pic);
};

}  // namespace pintu
