/*
 * Draws an SVG into a Bitmap with librsvg and cairo. RasterizeSvg parses the text, takes the
 * natural size from SizeOf, and lets cairo draw straight into the bitmap's own memory. Afterwards
 * it turns cairo's pixels into those of a Bitmap: byte order, row order, then straight alpha. Each
 * failure leaves through one lambda, which logs it and frees the error.
 */
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "engine/core/LateLibrary.h"
#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/PremultipliedAlpha.h"

/// Also finds the functions of cairo and GLib, which that library brings.
#define LIBRSVG(function) PINTU_LATE("librsvg-2.so.2", function)

namespace pintu {
namespace {

/// The root element's width and height, else those of its view box.
Vector2 SizeOf(RsvgHandle* handle) {
    double width = 0, height = 0;
    // Fails when width or height cannot be told in pixels, such as a percentage.
    if (LIBRSVG(rsvg_handle_get_intrinsic_size_in_pixels)(handle, &width, &height)) return {width, height};
    gboolean hasViewBox = false;
    RsvgRectangle box{};
    LIBRSVG(rsvg_handle_get_intrinsic_dimensions)(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &box);
    return hasViewBox ? Vector2(box.width, box.height) : Vector2(0);
}

}  // namespace

std::optional<Bitmap> RasterizeSvg(std::string_view svg, std::string_view source, float scale) {
    GError* error = nullptr;
    const auto refuse = [&](const char* reason) {
        // The library's own message goes before the given reason, which serves when there is none.
        LOG_ERROR("cannot draw the SVG {}: {}", source, error ? error->message : reason);
        LIBRSVG(g_clear_error)(&error);
        return std::nullopt;
    };
    if (svg.empty()) return refuse("it is empty");
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        LIBRSVG(rsvg_handle_new_from_data)(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        LIBRSVG(g_object_unref));
    if (!handle) return refuse("it is malformed");

    const Vector2 natural = SizeOf(handle.get());
    const Vector2 size = glm::round(natural * scale);
    // Written as a negated whole so that a NaN is refused too. It also keeps a natural size of 0
    // from reaching the divisions below.
    if (!(size.x >= 1 && size.y >= 1 && size.x <= Bitmap::kLargestSide && size.y <= Bitmap::kLargestSide)) {
        return refuse("its size is missing or absurd");
    }

    Bitmap bitmap(static_cast<int>(size.x), static_cast<int>(size.y));
    {
        // The block ends before the pixels are read, so that cairo has let go of them by then. The
        // new bitmap is all zero, which is a clear canvas.
        const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
            LIBRSVG(cairo_image_surface_create_for_data)(bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, bitmap.width,
                                                         bitmap.height, bitmap.width * 4),
            LIBRSVG(cairo_surface_destroy));
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(LIBRSVG(cairo_create)(surface.get()),
                                                                       LIBRSVG(cairo_destroy));
        // Scales by the rounded size, so that the drawing fills the bitmap: a width of 10.4 at
        // scale 2 gives 21 pixels, and a factor of 21 / 10.4.
        LIBRSVG(cairo_scale)(cairo.get(), size.x / natural.x, size.y / natural.y);
        const RsvgRectangle viewport{0, 0, natural.x, natural.y};
        if (!LIBRSVG(rsvg_handle_render_document)(handle.get(), cairo.get(), &viewport, &error))
            return refuse("it failed");
    }
    for (uint8_t *pixel = bitmap.pixels.data(), *end = pixel + bitmap.pixels.size(); pixel < end; pixel += 4) {
        // cairo keeps a pixel as one 32-bit number in the machine's byte order, so shifts find the
        // parts on any machine: 0x80402010 becomes the bytes 40 20 10 80.
        uint32_t argb = 0;
        std::memcpy(&argb, pixel, 4);
        pixel[0] = argb >> 16;
        pixel[1] = argb >> 8;
        pixel[2] = argb;
        pixel[3] = argb >> 24;
    }
    bitmap.FlipRows();
    Unpremultiply(bitmap);
    return bitmap;
}

}  // namespace pintu
