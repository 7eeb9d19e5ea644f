/*
 * Builds one textured quad for each point and hands the whole mesh to a MeshRenderer on the same
 * object. A new texture sets the quad size, and a new size rebuilds the mesh. A change to the
 * points shows only after the next Draw.
 */
#include "uikit/MeshTexture.h"

#include "engine/input/Collider.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(MeshTexture, UIView);

void MeshTexture::OnCreate() {
    UIView::OnCreate();
    meshRender = &object().GetOrAddComponent<MeshRenderer>();
    matDefault = Material::Create("Custom/MeshTexture");
    meshRender->material = matDefault;
    AddPoint(Vector3(0));
}

void MeshTexture::Draw() {
    if (!meshRender) return;
    Mesh mesh;
    for (const Vector3& point : listPoint) {
        // Indices count through the whole mesh: with four vertices to a quad, the third quad
        // starts at 8.
        const int first = static_cast<int>(mesh.vertices.size());
        for (const Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
            // Centres the quad on the point: at size 2 by 2, corner (1, 0) lies at (1, -1) from
            // it. The point's z is not used.
            mesh.vertices.emplace_back(Vector2(point) + (corner - 0.5f) * Vector2(width, height), 0);
            mesh.uv.push_back(corner);
        }
        // Two triangles that share the diagonal between corners 1 and 2.
        for (int corner : {2, 1, 0, 2, 3, 1}) mesh.triangles.push_back(first + corner);
    }
    meshRender->mesh = std::move(mesh);
}

void MeshTexture::UpdateTexture(TexturePtr tex) {
    texMain = std::move(tex);
    if (const MaterialPtr material = GetMaterial()) material->SetTexture("_MainTex", texMain);
    // A null texture leaves the last size and mesh.
    if (texMain) UpdateSize(texMain->size().x / kPixelsPerUnit, texMain->size().y / kPixelsPerUnit);
}

void MeshTexture::UpdateSize(float w, float h) {
    width = w;
    height = h;
    Draw();
}

void MeshTexture::UpdateMaterial(MaterialPtr mat) {
    if (meshRender) meshRender->material = std::move(mat);
}

MaterialPtr MeshTexture::GetMaterial() const {
    return meshRender ? meshRender->material : nullptr;
}

void MeshTexture::EnableTouch(bool enable) {
    if (enable) {
        object().GetOrAddComponent<MeshCollider>();
    } else if (auto* collider = object().GetComponent<MeshCollider>()) {
        collider->Destroy();
    }
}

}  // namespace pintu
