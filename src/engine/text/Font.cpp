#include "engine/text/Font.h"

#include <fcntl.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <unistd.h>

#include <cstring>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/storage/Resources.h"

namespace pintu {
namespace {

constexpr const char* kResource = "Fonts/Default";
/// Keeps layouts sane when the font is missing.
constexpr float kFallbackAdvance = 0.5f;
/// FreeType counts in 64ths of a pixel.
constexpr int kQuarterPixel = 16;
/// Even the family's bold is too fine for a child, above all in white: stems gain this many 64ths of the letter's size.
constexpr float kExtraWeight = 1.2f;

bool IsInvisible(char32_t character) {
    return character < U' ' || character == 0x200B || character == 0xFEFF;
}

Bitmap BottomUp(const FT_Bitmap& drawn) {
    Bitmap coverage(drawn.width, drawn.rows, PixelFormat::Alpha8);
    for (int row = 0; row < coverage.height && coverage.width > 0; ++row) {
        std::memcpy(&coverage.pixels[row * drawn.width], drawn.buffer + row * drawn.pitch, drawn.width);
    }
    coverage.FlipRows();
    return coverage;
}

/// The font file, read where FreeType asks. A font for Chinese is large, and a screen reads little of it here and
/// there; mapped, the file would come into memory by the megabyte around each place that is read.
class FontFile {
public:
    explicit FontFile(const std::string& path) {
        const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        const off_t size = file < 0 ? -1 : lseek(file, 0, SEEK_END);
        if (size <= 0) {
            if (file >= 0) close(file);
            return;
        }
        stream_.size = static_cast<unsigned long>(size);
        stream_.descriptor.value = file;
        stream_.read = &Read;
    }
    ~FontFile() {
        if (stream_.read) close(static_cast<int>(stream_.descriptor.value));
    }
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    /// None when the file cannot be read.
    FT_Stream stream() { return stream_.read ? &stream_ : nullptr; }

private:
    static unsigned long Read(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
        const auto file = static_cast<int>(stream->descriptor.value);
        // A count of 0 asks only whether the offset lies within the file.
        if (count == 0) return offset <= stream->size ? 0 : 1;
        const ssize_t read = pread(file, buffer, count, static_cast<off_t>(offset));
        return read > 0 ? static_cast<unsigned long>(read) : 0;
    }

    FT_StreamRec stream_{};
};

}  // namespace

struct Font::State {
    ~State() { FT_Done_FreeType(library); }

    /// The caller frees it. None when the character has no outline.
    FT_Glyph Outline(char32_t character, int pixelSize, int rim) const {
        FT_Glyph glyph = nullptr;
        if (!face || IsInvisible(character) || FT_Set_Pixel_Sizes(face, 0, pixelSize) ||
            FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
            return nullptr;
        }
        const auto weight = static_cast<FT_Pos>(kExtraWeight * static_cast<float>(pixelSize));
        FT_Outline_Embolden(&face->glyph->outline, weight);
        FT_Outline_Translate(&face->glyph->outline, -weight / 2, -weight / 2);
        if (FT_Get_Glyph(face->glyph, &glyph)) return nullptr;
        if (FT_Stroker stroker = nullptr; rim > 0 && FT_Stroker_New(library, &stroker) == 0) {
            FT_Stroker_Set(stroker, rim * kQuarterPixel, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
            FT_Stroker_Done(stroker);
        }
        return glyph;
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    /// Outlives the face, which reads from it.
    std::optional<FontFile> file;
    std::unordered_map<char32_t, float> advances;
    GlyphAtlas atlas;
};

Font& Font::main() {
    return RunLocal<Font>();
}

Font::Font() : state_(std::make_unique<State>()) {
    const auto file = Resources::main().Find(kResource, Resources::Kind::Font);
    FT_Open_Args arguments{};
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = file ? state_->file.emplace(file->string()).stream() : nullptr;
    if (!arguments.stream || FT_Init_FreeType(&state_->library) ||
        FT_Open_Face(state_->library, &arguments, 0, &state_->face)) {
        LOG_ERROR("cannot read the font {}", file ? file->string() : kResource);
    }
}

Font::~Font() = default;

float Font::MeasureWidth(std::string_view text, float fontSize) {
    float width = 0;
    for (const char32_t character : DecodeUtf8(text)) width += Advance(character);
    return width * fontSize;
}

float Font::Advance(char32_t character) {
    if (IsInvisible(character)) return 0;
    const auto [entry, isNew] = state_->advances.try_emplace(character, kFallbackAdvance);
    const FT_Face face = state_->face;
    if (FT_Fixed units = 0;
        isNew && face && FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units) == 0) {
        entry->second = static_cast<float>(units) / face->units_per_EM;
    }
    return entry->second;
}

Glyph Font::GlyphOf(char32_t character, int pixelSize, int rim) {
    const uint64_t key = character | static_cast<uint64_t>(pixelSize) << 32 | static_cast<uint64_t>(rim) << 48;
    if (const Glyph* known = state_->atlas.Find(key)) return *known;

    Bitmap coverage;
    PixelSize corner{0};
    FT_Glyph glyph = state_->Outline(character, pixelSize, rim);
    if (glyph && FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
        coverage = BottomUp(drawn->bitmap);
        corner = {drawn->left, drawn->top - coverage.height};
    }
    FT_Done_Glyph(glyph);
    return state_->atlas.Add(key, coverage, corner);
}

}  // namespace pintu
