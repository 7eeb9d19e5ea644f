#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "uikit/UIView.h"

namespace pintu {

/// Shows a texture in the world, as one quad around each of its points. It adds the MeshRenderer that it needs.
class MeshTexture : public UIView {
public:
    /// Adds a quad's centre; call Draw afterwards. There is one at the origin from the start.
    void AddPoint(Vector3 vec) { listPoint.push_back(vec); }
    /// Builds the mesh from the points and the size.
    void Draw();

    /// Shows the texture at its natural size.
    void UpdateTexture(TexturePtr tex);
    void UpdateSize(float w, float h);
    void UpdateMaterial(MaterialPtr mat);
    MaterialPtr GetMaterial() const;
    const TexturePtr& GetTexMain() const { return texMain; }
    /// Adds or removes a collider in the shape of the mesh.
    void EnableTouch(bool enable);

    Handle<MeshRenderer> meshRender;
    std::vector<Vector3> listPoint;
    /// The size of one quad, in world units.
    float width = 2;
    float height = 2;
    MaterialPtr matDefault;
    TexturePtr texMain;

protected:
    void OnCreate() override;
};

}  // namespace pintu
