#include "engine/ui/text/typeface.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <stdexcept>

#include "base/owned.h"
#include "engine/os/device.h"

namespace brimbo {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr float SUBPIXELS = 64;
/// League Spartan's letters are small for their em, and would look lost beside ideographs of the same size.
constexpr float CJK_SCALE = 0.88f;

struct FontFile {
    std::string path;
    int index = 0;
};

FontFile FindFont(const std::string& name) {
    const Owned<FcPattern, FcPatternDestroy> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result;
    const Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch)
        throw std::runtime_error("no font is installed for " + name);
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    return file;
}

// The same ideograph is drawn differently in each country.
std::string CjkRegion() {
    switch (Device::Language()) {
        case SystemLanguage::KOREAN: return "KR";
        case SystemLanguage::CHINESE:
        case SystemLanguage::CHINESE_SIMPLIFIED: return "SC";
        case SystemLanguage::CHINESE_TRADITIONAL: return "TC";
        default: return "JP";
    }
}

void Fatten(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, RoundToInt(pixels * SUBPIXELS), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

/// The coverage in white, smeared `drop` rows downwards.
Cutout ToCutout(const FT_BitmapGlyphRec& glyph, int drop) {
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    Cutout cutout{Bitmap(width, height + drop), Vec2(glyph.left, glyph.top - height - drop)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t coverage = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
            for (int row = y; row <= y + drop; ++row) {
                uint8_t* pixel = cutout.bitmap.At(x, row);
                std::fill_n(pixel, Bitmap::CHANNELS, std::max(*pixel, coverage));
            }
        }
    }
    return cutout;
}

}  // namespace

struct Typeface::Handles {
    ~Handles() {
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    /// The library owns it.
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
};

Typeface& Typeface::For(const Letter& letter) {
    static Typeface latin("League Spartan:style=Bold", 1);
    if (letter.code != U'\n' && !latin.Has(letter.code)) {
        static Typeface cjk("Noto Sans CJK " + CjkRegion() + ":style=Bold", CJK_SCALE);
        return cjk;
    }
    if (!letter.heavy) return latin;
    static Typeface heavy("League Spartan:style=Black", 1);
    return heavy;
}

Typeface::Typeface(const std::string& pattern, float scale) : _handles(std::make_unique<Handles>()), _scale(scale) {
    const FontFile file = FindFont(pattern);
    if (FT_Init_FreeType(&_handles->library) != 0 ||
        FT_New_Face(_handles->library, file.path.c_str(), file.index, &_handles->face) != 0) {
        throw std::runtime_error("cannot open the font " + file.path);
    }
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.path.c_str()));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), file.index));
    _handles->shaper = hb_font_create(face.get());
}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t code) const {
    return FT_Get_Char_Index(_handles->face, code) != 0;
}

void Typeface::Measure(std::span<const Letter> letters, std::span<float> advances) const {
    // Every letter is drawn by itself, so none may merge with its neighbour.
    static constexpr hb_feature_t UNJOINED[] = {
        {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (unsigned i = 0; i < letters.size(); ++i) hb_buffer_add(buffer.get(), letters[i].code, i);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_handles->shaper, buffer.get(), UNJOINED, std::size(UNJOINED));

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (unsigned i = 0; i < count; ++i)
        advances[glyphs[i].cluster] += places[i].x_advance * _scale / _handles->face->units_per_EM;
}

Cutout Typeface::Rasterise(char32_t code, const GlyphLook& look) const {
    constexpr int POINTS_PER_INCH = 72;
    const FT_Face face = _handles->face;
    FT_Glyph glyph = nullptr;
    if (FT_Set_Char_Size(face, 0, RoundToInt(look.size * _scale * SUBPIXELS), POINTS_PER_INCH, POINTS_PER_INCH) != 0 ||
        FT_Load_Char(face, code, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (look.outline > 0) Fatten(_handles->library, glyph, look.outline);
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
    return rendered ? ToCutout(*reinterpret_cast<FT_BitmapGlyph>(glyph), look.drop) : Cutout{};
}

}  // namespace brimbo
