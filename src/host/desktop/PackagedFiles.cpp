// The packaged files, and the decoding of pictures into raw pixels.

#include <atomic>

#include "engine/render/Bitmap.h"
#include "host/desktop/DesktopClasses.h"
#include "host/desktop/DesktopKit.h"

namespace pintu {
namespace {

constexpr const char* kClass = "com.talvex.common.FileUtil";

// A path that is not packaged and a file that cannot be read both give an empty HostValue, which
// callers see as a value that holds no Bytes.
HostValue ReadPackaged(const DesktopKit& kit, const std::string& path) {
    const auto file = kit.FindPackaged(path);
    auto bytes = file ? files::Read(*file) : std::nullopt;
    return bytes ? HostValue(std::move(*bytes)) : HostValue();
}

/// Decodes to RGBA and remembers the size, which is asked for in calls of its own, perhaps on a worker thread.
struct PictureDecoder {
    HostValue Decode(const Bytes& bytes, std::string_view source) {
        const auto picture = DecodePicture(bytes, source);
        // A picture that cannot be decoded sets both sizes to 0, so the numbers of an earlier one
        // do not pass for its own.
        width = picture ? picture->width : 0;
        height = picture ? picture->height : 0;
        if (!picture) return {};
        const Bitmap rgba = picture->Converted(PixelFormat::RGBA32);
        return Bytes(rgba.pixels.begin(), rgba.pixels.end());
    }

    // Each number is atomic by itself, but the two are not updated as a pair. They describe the
    // picture decoded last, so a caller asks for them before it decodes another.
    std::atomic<int> width = 0;
    std::atomic<int> height = 0;
};

}  // namespace

void RegisterFileUtil(DesktopKit& kit) {
    kit.Register(kClass, "FileIsExistAsset",
                 [&kit](const HostCall& call) { return kit.FindPackaged(call.Arg<std::string>(0)).has_value(); });
    kit.Register(kClass, "ReadDataAsset",
                 [&kit](const HostCall& call) { return ReadPackaged(kit, call.Arg<std::string>(0)); });

    // The four picture methods share this one decoder, and their lambdas keep it alive. Either way
    // of decoding therefore sets the sizes that the two getters report.
    const auto decoder = std::make_shared<PictureDecoder>();
    kit.Register(kClass, "ReadRGBDataFromByte",
                 [decoder](const HostCall& call) { return decoder->Decode(call.Arg<Bytes>(0), "picture data"); });
    kit.Register(kClass, "ReadRGBDataAsset", [&kit, decoder](const HostCall& call) {
        const std::string& path = call.Arg<std::string>(0);
        // Kept in a local because `bytes` points into it until Decode is done.
        const HostValue file = ReadPackaged(kit, path);
        const Bytes* bytes = std::get_if<Bytes>(&file);
        return bytes ? decoder->Decode(*bytes, path) : HostValue();
    });
    kit.Register(kClass, "GetRGBDataWidth", [decoder](const HostCall&) { return decoder->width.load(); });
    kit.Register(kClass, "GetRGBDataHeight", [decoder](const HostCall&) { return decoder->height.load(); });
}

}  // namespace pintu
