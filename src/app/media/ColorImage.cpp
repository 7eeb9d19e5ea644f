/*
 * Keeps two bitmaps, the edited one and the origin that it can be reset to, and changes pixels in
 * memory until UpdateTexture hands them to the texture. Positions are turned into whole pixels by
 * PixelAt, and writes pass through Write, which drops those outside. The fill works in runs along
 * one axis, then along the other, and gathers the box of what it wrote.
 */
#include "app/media/ColorImage.h"

#include <deque>

#include "engine/core/Log.h"

namespace pintu {
namespace {

// The limit is a distance of about 0.00001, far below one byte step of 1/255, so colours read from
// bytes differ as soon as one channel does.
bool IsSame(Color a, Color b) {
    const Vector4 difference(a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a);
    return glm::dot(difference, difference) < 9.9999994e-11f;
}

/// Truncates toward zero. What no int can hold becomes a position outside every texture.
PixelSize PixelAt(Vector2 pt) {
    // A coordinate that is not a number fails the comparison and so lands outside too.
    return glm::abs(pt.x) < 1e9f && glm::abs(pt.y) < 1e9f ? PixelSize(pt) : PixelSize(-1);
}

}  // namespace

void ColorImage::Init(TexturePtr tex) {
    texImage_ = std::move(tex);
    pixselImage_ = texImage_ ? texImage_->ReadPixels() : Bitmap();
    // A pixel of one byte has no room for the three colour channels that Write puts down.
    if (pixselImage_.format == PixelFormat::Alpha8) pixselImage_ = pixselImage_.Converted(PixelFormat::RGBA32);
    pixselImageOrigin_ = pixselImage_;
    LOG_DEBUG("Init: w={} h={} size={} len={}", pixselImage_.width, pixselImage_.height,
              pixselImage_.width * pixselImage_.height * 4, pixselImage_.pixels.size());
    LOG_DEBUG("Init: isBit24 ={}", isBit24() ? "True" : "False");
}

void ColorImage::InitOrigin(const Texture& tex) {
    if (tex.width() != pixselImage_.width || tex.height() != pixselImage_.height) {
        LOG_ERROR("ColorImage: an origin of {} x {} does not fit the edited texture", tex.width(), tex.height());
        return;
    }
    // RestoreOrigin replaces the whole bitmap, format included, so the origin must already have
    // the format of the edited one.
    pixselImageOrigin_ = tex.ReadPixels().Converted(pixselImage_.format);
}

void ColorImage::RestoreOrigin() {
    LOG_DEBUG("RestoreOrigin:size={}", pixselImage_.pixels.size());
    pixselImage_ = pixselImageOrigin_;
}

void ColorImage::UpdateTexture() {
    if (texImage_) texImage_->SetPixels(pixselImage_);
}

Color ColorImage::GetImageColor(Vector2 pt) const {
    Color color = GetImageColorOrigin(pt);
    // With the limit at 0.5, a stored alpha of 128 reads as 1, while 127 stays at about 0.498.
    if (color.a >= alphaMax) color.a = 1;
    return color;
}

Color ColorImage::GetImageColorOrigin(Vector2 pt) const {
    const PixelSize pixel = PixelAt(pt);
    return pixselImage_.GetPixel(pixel.x, pixel.y);
}

Color ColorImage::GetImageColorRGB24(Vector2 pt) const {
    Color color = GetImageColorOrigin(pt);
    // The test keeps a position outside clear, instead of turning it opaque.
    if (IsInside(PixelAt(pt))) color.a = 1;
    return color;
}

void ColorImage::SetImageColor(Vector2 pt, Color color) {
    Write(PixelAt(pt), color, pixselImage_.bytesPerPixel());
}

void ColorImage::SetImageColorRGB24(Vector2 pt, Color color) {
    Write(PixelAt(pt), color, 3);
}

void ColorImage::RunFillColor(Vector2 pt, Color fillColor, Color borderColor) {
    // The corners start inverted, so that the first written pixel sets both. They are reset before
    // the test of the point, so a fill that starts outside does not keep the previous box.
    fillMin_ = {pixselImage_.width, pixselImage_.height};
    fillMax_ = PixelSize(-1);
    if (!IsInside(PixelAt(pt))) return;
    // The second direction crosses what already had the fill colour, which stops the first.
    for (const int axis : {0, 1}) FillAlong(axis, PixelAt(pt), fillColor, borderColor);
}

bool ColorImage::IsInside(PixelSize pixel) const {
    return pixel.x >= 0 && pixel.y >= 0 && pixel.x < pixselImage_.width && pixel.y < pixselImage_.height;
}

size_t ColorImage::ByteIndex(PixelSize pixel) const {
    return (static_cast<size_t>(pixel.y) * pixselImage_.width + pixel.x) * pixselImage_.bytesPerPixel();
}

void ColorImage::Write(PixelSize pixel, Color color, int channels) {
    if (!IsInside(pixel)) return;
    // Clamping comes first, since a value beyond a byte's range has no defined conversion. A
    // channel of 0.5 gives 127.5 and is stored as 127.
    const Vector4 values = glm::clamp(Vector4(color.r, color.g, color.b, color.a), 0.f, 1.f) * 255.f;
    for (int i = 0; i < channels; ++i) pixselImage_.pixels[ByteIndex(pixel) + i] = static_cast<uint8_t>(values[i]);
}

void ColorImage::FillAlong(int axis, PixelSize start, Color fillColor, Color borderColor) {
    const PixelSize along = axis == 0 ? PixelSize(1, 0) : PixelSize(0, 1);
    const PixelSize across = PixelSize(1) - along;
    const auto isFillable = [&](PixelSize pixel) {
        return IsInside(pixel) && !IsSame(GetImageColor(pixel), borderColor);
    };
    if (!isFillable(start)) return;

    // Filled pixels are known by the colour as it reads back, which need not be the one that was asked for.
    ColorImage probe;
    // Reading back depends on this limit and on the format, so the probe needs both from the
    // image: an alpha of 0.8 comes back as 1 when the limit is 0.5.
    probe.alphaMax = alphaMax;
    probe.pixselImage_ = Bitmap(1, 1, pixselImage_.format);
    probe.SetImageColor(Vector2(0), fillColor);
    const Color filled = probe.GetImageColor(Vector2(0));
    const auto isOpen = [&](PixelSize pixel) { return isFillable(pixel) && !IsSame(GetImageColor(pixel), filled); };

    // Runs on over pixels that are already filled and stops only at the border colour or the edge.
    // The answer is the last pixel before the stop; if the very first one is blocked, that is the
    // pixel one step back, here the seed itself.
    const auto fillRun = [&](PixelSize pixel, PixelSize step) {
        for (; isFillable(pixel); pixel += step) {
            SetImageColor(pixel, fillColor);
            fillMin_ = glm::min(fillMin_, pixel);
            fillMax_ = glm::max(fillMax_, pixel);
        }
        return pixel - step;
    };

    for (std::deque<PixelSize> seeds{start}; !seeds.empty(); seeds.pop_front()) {
        const PixelSize seed = seeds.front();
        // Another run may have filled a seed while it waited. The start is exempt, because the
        // second direction begins on a pixel that the first has filled.
        if (seed != start && !isOpen(seed)) continue;
        const PixelSize last = fillRun(seed, along);
        const PixelSize first = fillRun(seed - along, -along);
        for (const PixelSize side : {-across, across}) {
            for (PixelSize pixel = first; pixel[axis] <= last[axis]; pixel += along) {
                // Each open stretch beside the run gets one seed, at its far end. For a run from 2
                // to 6 with 4 blocked on that side, the seeds are 3 and 6.
                const bool endsRun = pixel == last || !isOpen(pixel + side + along);
                if (endsRun && isOpen(pixel + side)) seeds.push_back(pixel + side);
            }
        }
    }
}

}  // namespace pintu
