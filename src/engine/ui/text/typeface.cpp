/*
 * Finds installed fonts, chooses one for each character, shapes runs of letters and draws single
 * glyphs. Fontconfig turns a name into a file, which is opened twice: HarfBuzz measures and places
 * glyphs from it, and FreeType draws their pictures. For picks the font of a character, Shape then
 * fills in glyphs and advances in ems, and Rasterise comes last, with a size in pixels. Each of
 * these applies the font's scale, so that the measured widths match the pictures.
 */
#include "engine/ui/text/typeface.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <stdexcept>

#include "base/owned.h"
#include "engine/os/device.h"
#include "engine/ui/text/characters.h"

namespace brimbo {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr float SUBPIXELS = 64;
/// League Spartan's letters are small for their em, and would look lost beside ideographs of the same size.
constexpr float CJK_SCALE = 0.88f;

// One file may hold several fonts; `index` says which.
struct FontFile {
    std::string path;
    int index = 0;
};

FontFile FindFont(const std::string& name) {
    const Owned<FcPattern, FcPatternDestroy> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    // Both substitutions must come before the match, as they fill in what the name leaves open.
    // Fontconfig then gives the nearest font that it has, which may bear another name.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result;
    const Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch)
        throw std::runtime_error("no font is installed for " + name);
    // The path belongs to `match`, so it is copied before that is released.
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
    // Without a stroker the glyph keeps its plain shape.
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, RoundToInt(pixels * SUBPIXELS), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Takes the outer border, and replaces the old glyph, which it frees, by the new one.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

/// The coverage in white, smeared `drop` rows downwards.
Cutout ToCutout(const FT_BitmapGlyphRec& glyph, int drop) {
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    // The place is that of the bottom left corner, seen from the pen with y up: a top of 20, 24
    // rows and a drop of 3 give -7.
    Cutout cutout{Bitmap(width, height + drop), Vec2(glyph.left, glyph.top - height - drop)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t coverage = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
            for (int row = y; row <= y + drop; ++row) {
                uint8_t* pixel = cutout.bitmap.At(x, row);
                // The strongest coverage wins where smeared rows overlap, so soft edges do not
                // wipe out solid parts.
                std::fill_n(pixel, Bitmap::CHANNELS, std::max(*pixel, coverage));
            }
        }
    }
    return cutout;
}

}  // namespace

struct Typeface::Handles {
    // Also runs when the constructor of Typeface throws halfway, with handles that may still be
    // null; both libraries put up with that.
    ~Handles() {
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    /// The library owns it.
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
};

namespace {

// Gives each typeface its own number, which keeps glyphs of different fonts apart in the patch
// keys.
uint32_t faces = 0;

// Each weight is opened when it is first asked for and then kept.
Typeface& Latin(bool heavy) {
    static Typeface bold("League Spartan:style=Bold", 1);
    if (!heavy) return bold;
    static Typeface black("League Spartan:style=Black", 1);
    return black;
}

// The region is read once, at the first use; a later change of language does not reach this font.
Typeface& Cjk() {
    static Typeface cjk("Noto Sans CJK " + CjkRegion() + ":style=Bold", CJK_SCALE);
    return cjk;
}

/// What of a character should show: not its invisible parts, nor a line feed.
std::u32string Shown(std::span<const Letter> character) {
    std::u32string codes;
    for (const Letter& letter : character) {
        if (letter.code != U'\n' && !IsInvisible(letter.code)) codes += letter.code;
    }
    return codes;
}

}  // namespace

// The first letter decides the weight of the whole character. The CJK font is not opened until a
// character is missing from the Latin one, and null means that neither can draw it.
const Typeface* Typeface::For(std::span<const Letter> character) {
    const Typeface& latin = Latin(!character.empty() && character.front().heavy);
    if (latin.Draws(character)) return &latin;
    return Cjk().Draws(character) ? &Cjk() : nullptr;
}

const Typeface& Typeface::StandIn() {
    return Cjk();
}

Typeface::Typeface(const std::string& pattern, float scale)
    : _handles(std::make_unique<Handles>()), _scale(scale), _id(faces++) {
    const FontFile file = FindFont(pattern);
    if (FT_Init_FreeType(&_handles->library) != 0 ||
        FT_New_Face(_handles->library, file.path.c_str(), file.index, &_handles->face) != 0) {
        throw std::runtime_error("cannot open the font " + file.path);
    }
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.path.c_str()));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), file.index));
    // No scale is set, so HarfBuzz counts in the font's own units, which Place and Advance divide
    // by the units per em.
    _handles->shaper = hb_font_create(face.get());
}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t code) const {
    // Index 0 is the sign for a missing glyph.
    return FT_Get_Char_Index(_handles->face, code) != 0;
}

bool Typeface::Draws(std::span<const Letter> character) const {
    const auto has = [this](char32_t code) { return Has(code); };
    const std::u32string shown = Shown(character);
    // Also true when nothing is left to show, so a line feed goes to the Latin font instead of
    // becoming a box.
    if (std::ranges::all_of(shown, has)) return true;
    if (shown.size() < 2) return false;
    const std::u32string composed = Composed(shown);
    // A font may have "é" but no separate accent. HarfBuzz joins the two while shaping, so the
    // composed form counts as well.
    return composed != shown && std::ranges::all_of(composed, has);
}

void Typeface::Shape(std::span<const Letter> letters, uint32_t first, std::vector<Glyph>& glyphs,
                     std::span<float> advances) const {
    // Every letter is drawn by itself, so none may merge with its neighbour.
    static constexpr hb_feature_t UNJOINED[] = {
        {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    // The cluster is the letter's index in the whole block, by which Place finds its way back from
    // glyphs to letters.
    for (unsigned i = 0; i < letters.size(); ++i) hb_buffer_add(buffer.get(), letters[i].code, first + i);
    // Left to right, so that glyphs come in the order of their letters.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Fills in the script and language; the direction set above stays.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_handles->shaper, buffer.get(), UNJOINED, std::size(UNJOINED));
    Place(buffer.get(), first, glyphs, advances);
}

// Accents come after their letter, with no advance of their own and an offset that puts them above it.
void Typeface::Place(hb_buffer_t* buffer, uint32_t first, std::vector<Glyph>& glyphs, std::span<float> advances) const {
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    // In a font of 1000 units per em with a scale of 0.88, an advance of 1000 becomes 0.88 ems.
    const float perUnit = _scale / static_cast<float>(_handles->face->units_per_EM);
    float along = 0;
    for (unsigned i = 0; i < count; ++i) {
        // Offsets count from the pen at the glyph's own letter, so a new cluster starts again at
        // 0.
        if (i > 0 && infos[i].cluster != infos[i - 1].cluster) along = 0;
        const Vec2 offset = Vec2(along + places[i].x_offset, places[i].y_offset) * perUnit;
        glyphs.push_back({this, infos[i].codepoint, infos[i].cluster, offset});
        along += places[i].x_advance;
        // Adds up the glyphs of one letter, so the advances must be 0 on entry.
        advances[infos[i].cluster - first] += places[i].x_advance * perUnit;
    }
}

float Typeface::Advance(uint32_t glyph) const {
    return hb_font_get_glyph_h_advance(_handles->shaper, glyph) * _scale / _handles->face->units_per_EM;
}

Cutout Typeface::Rasterise(uint32_t glyph, const GlyphLook& look) const {
    constexpr int POINTS_PER_INCH = 72;
    const FT_Face face = _handles->face;
    FT_Glyph picture = nullptr;
    // At 72 points per inch a point is a pixel, so the size is the height of an em in pixels.
    // Embedded bitmaps are refused, as the stroker needs an outline.
    if (FT_Set_Char_Size(face, 0, RoundToInt(look.size * _scale * SUBPIXELS), POINTS_PER_INCH, POINTS_PER_INCH) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &picture) != 0) {
        return {};
    }
    // Must come before the rendering, which leaves no outline to fatten.
    if (look.outline > 0) Fatten(_handles->library, picture, look.outline);
    const bool rendered = FT_Glyph_To_Bitmap(&picture, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Taken over only now, because the rendering frees the outline and puts a bitmap in its place.
    // If it fails, `picture` is still the outline, which is then freed here.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(picture);
    return rendered ? ToCutout(*reinterpret_cast<FT_BitmapGlyph>(picture), look.drop) : Cutout{};
}

}  // namespace brimbo
