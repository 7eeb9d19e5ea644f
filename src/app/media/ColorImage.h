#pragma once

#include "engine/render/Texture.h"

namespace pintu {

/// Edits a copy of a texture's pixels in main memory, and uploads it when asked. A position outside the texture reads
/// as clear and ignores what is written.
class ColorImage {
public:
    void Init(TexturePtr tex);
    /// Another texture of the same size and format becomes what RestoreOrigin goes back to.
    void InitOrigin(const Texture& tex);
    void RestoreOrigin();
    void UpdateTexture();

    bool isBit24() const { return pixselImage_.format == PixelFormat::RGB24; }

    /// With an alpha from `alphaMax` up read as fully opaque.
    Color GetImageColor(Vector2 pt) const;
    Color GetImageColorOrigin(Vector2 pt) const;
    Color GetImageColorRGB24(Vector2 pt) const;
    /// Channels are cut down to bytes, not rounded.
    void SetImageColor(Vector2 pt, Color color);
    /// Leaves the alpha alone.
    void SetImageColorRGB24(Vector2 pt, Color color);

    /// Fills the area around the point that the border colour encloses.
    void RunFillColor(Vector2 pt, Color fillColor, Color borderColor);
    /// The box of the pixels that the last fill wrote; empty when it wrote none.
    Rect fillRect() const { return Rect::FromCorners(fillMin_, fillMax_ + 1); }

    float alphaMax = 0.5f;

private:
    bool IsInside(PixelSize pixel) const;
    size_t ByteIndex(PixelSize pixel) const;
    void Write(PixelSize pixel, Color color, int channels);
    void FillAlong(int axis, PixelSize start, Color fillColor, Color borderColor);

    TexturePtr texImage_;
    Bitmap pixselImage_;
    Bitmap pixselImageOrigin_;
    PixelSize fillMin_{0};
    PixelSize fillMax_{-1};
};

}  // namespace pintu
