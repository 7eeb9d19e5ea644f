#pragma once

#include "engine/storage/Files.h"
#include "engine/time/Task.h"
#include "tooling/editor/DeveloperScene.h"

namespace pintu {

/// Turns each place's folder of pictures into levels: fits the pictures in place, makes their thumbnails, and writes
/// the level list and a table of names to fill in into "guanka_new", from where the developer moves the list to
/// "guanka".
class AutoGuankaJson : public DeveloperScene {
public:
    static void Describe(Fields<AutoGuankaJson>& fields);

    void OnClickBtnGuanka() { Begin(); }

protected:
    void Run() override;

private:
    Task<> WriteAllPlaces();
    Task<bool> CreateGuankaJsonFile(std::string placeId);
    /// Fits the picture, under the name that the game finds it by, and writes its thumbnail.
    bool ConvertImage(const files::Path& path, const files::Path& gamePath, const files::Path& thumbnailPath) const;
};

}  // namespace pintu
