#pragma once

#include "tooling/editor/DeveloperScene.h"

namespace pintu {

class RawImage;

/// Draws one SVG document, shows it, and saves it as "svg.png" in the icon folder.
class Invoke : public DeveloperScene {
public:
    static void Describe(Fields<Invoke>& fields);

    /// The document's path. Without one nothing happens.
    std::string SVGFile;
    Handle<RawImage> image;

protected:
    void OnStart() override;
    void Run() override;
};

}  // namespace pintu
