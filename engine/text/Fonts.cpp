#include "engine/text/Fonts.h"

#include "engine/core/Log.h"
#include "engine/core/Worker.h"
#include "engine/storage/Files.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

constexpr const char* kFallbackFamilies = "Noto Sans,sans-serif";
// The digit font is registered under this name, with only the characters that it lends.
constexpr const char* kDigitFamily = "Lent Digits";
constexpr std::u32string_view kLentCharacters = U"0123456789:.,%+-/";
constexpr int kMeasuringSize = 100;
// Some scripts' fonts reserve twice their size for stacked marks, which no screen has room for.
constexpr float kMaxLineHeight = 1.3f;
// Thai and Arabic, centred by their own metrics, would push their marks into the edge of a title bar.
constexpr float kMinBaselineBelowMiddle = 0.36f;
constexpr float kMaxBaselineBelowMiddle = 0.38f;

FontDescription describe(const std::string& family, int weight) {
    FontDescription description(pango_font_description_new());
    pango_font_description_set_family(description.get(), (family + "," + kFallbackFamilies).c_str());
    pango_font_description_set_weight(description.get(), static_cast<PangoWeight>(weight));
    return description;
}

void lendOnlyDigits(FcPattern* face) {
    FcCharSet* all = nullptr;
    FcCharSet* digits = FcCharSetCreate();
    if (FcPatternGetCharSet(face, FC_CHARSET, 0, &all) == FcResultMatch) {
        for (const char32_t character : kLentCharacters) {
            if (FcCharSetHasChar(all, character)) FcCharSetAddChar(digits, character);
        }
    }
    FcPatternDel(face, FC_CHARSET);
    FcPatternAddCharSet(face, FC_CHARSET, digits);
    FcCharSetDestroy(digits);
    // Known by no other name, it never stands for the whole font.
    for (const char* name : {FC_LANG, FC_FAMILY, FC_FAMILYLANG, FC_FULLNAME, FC_FULLNAMELANG, FC_POSTSCRIPT_NAME,
                             FC_STYLE, FC_STYLELANG}) {
        FcPatternDel(face, name);
    }
    FcPatternAddString(face, FC_FAMILY, reinterpret_cast<const FcChar8*>(kDigitFamily));
    // Asked for as bold as the text around them, they are never thickened artificially.
    FcPatternDel(face, FC_WEIGHT);
    FcPatternAddInteger(face, FC_WEIGHT, FC_WEIGHT_BLACK);
}

FontDescription describeSystemFont(const std::string& name) {
    // Names of a phone's fonts mean nothing here; only their weight is kept.
    return describe("Noto Sans", name.ends_with("Bold") ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
}

}  // namespace

Fonts& Fonts::shared() {
    // Never destroyed: layouts and glyphs point into it until the process ends.
    static auto* const fonts = new Fonts;
    return *fonts;
}

void Fonts::readConfigurationAhead() {
    runSoon([] { FcInit(); });
}

Fonts::Fonts()
    : m_map(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT)),
      m_context(pango_font_map_create_context(m_map)) {
    // Unhinted, a layout measures the same at every scale that it is drawn in.
    const std::unique_ptr<cairo_font_options_t, ReleasedBy<cairo_font_options_destroy>> options(
        cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(m_context, options.get());
    pango_context_set_round_glyph_positions(m_context, FALSE);
    pango_context_set_language(m_context, pango_language_from_string("en"));
}

const Fonts::Font& Fonts::find(const std::string& name) {
    auto known = m_fonts.find(name);
    if (known == m_fonts.end()) {
        const bool isFile = name.ends_with(".ttf") || name.ends_with(".otf");
        // Lines are measured by the file's own font, whose script sets their height, before any digits are lent.
        Font font = measure(isFile ? describeFile(name) : describeSystemFont(name));
        if (isFile) lendDigits(font.description.get());
        known = m_fonts.emplace(name, std::move(font)).first;
    }
    return known->second;
}

void Fonts::setDigitFont(const std::string& name) {
    if (!m_digitSource.empty()) return;
    const std::string path = Files::resolve(name);
    const FcFontSet* known = FcConfigGetFonts(nullptr, FcSetApplication);
    const int first = known ? known->nfont : 0;
    FcFontSet* added = nullptr;
    FcChar8* family = nullptr;
    if (path.empty() || !FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(path.c_str())) ||
        !(added = FcConfigGetFonts(nullptr, FcSetApplication)) || added->nfont == first ||
        FcPatternGetString(added->fonts[first], FC_FAMILY, 0, &family) != FcResultMatch) {
        reportMissing(name);
        return;
    }
    m_digitSource = reinterpret_cast<const char*>(family);
    // The file's faces are changed where they were registered, so that nothing knows them with all their glyphs.
    for (int face = first; face < added->nfont; ++face) lendOnlyDigits(added->fonts[face]);
    pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(m_map));
}

void Fonts::lendDigits(PangoFontDescription* description) const {
    const std::string families = pango_font_description_get_family(description);
    if (m_digitSource.empty() || families.starts_with(m_digitSource + ",")) return;
    pango_font_description_set_family(description, (kDigitFamily + std::string(",") + families).c_str());
}

FontDescription Fonts::describeFile(const std::string& name) {
    const std::string path = Files::resolve(name);
    const FcFontSet* added = FcConfigGetFonts(nullptr, FcSetApplication);
    const int first = added ? added->nfont : 0;
    if (!path.empty()) FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(path.c_str()));
    added = FcConfigGetFonts(nullptr, FcSetApplication);

    FcChar8* family = nullptr;
    if (!added || added->nfont == first ||
        FcPatternGetString(added->fonts[first], FC_FAMILY, 0, &family) != FcResultMatch) {
        reportMissing(name);
        return describeSystemFont("Bold");
    }
    pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(m_map));

    // Semi-bold picks bold fallbacks, to sit beside a display font, yet has no font thickened artificially.
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(added->fonts[first], FC_WEIGHT, 0, &weight);
    return describe(reinterpret_cast<const char*>(family),
                    std::max<int>(FcWeightToOpenType(weight), PANGO_WEIGHT_SEMIBOLD));
}

Fonts::Font Fonts::measure(FontDescription description) const {
    pango_font_description_set_absolute_size(description.get(), kMeasuringSize * PANGO_SCALE);
    hb_font_extents_t extents{};
    if (const std::unique_ptr<PangoFont, ReleasedBy<g_object_unref>> font{
            pango_context_load_font(m_context, description.get())}) {
        hb_font_get_h_extents(pango_font_get_hb_font(font.get()), &extents);
    }
    const float ascent = static_cast<float>(extents.ascender) / (kMeasuringSize * PANGO_SCALE);
    const float descent = static_cast<float>(-extents.descender) / (kMeasuringSize * PANGO_SCALE);
    return {std::move(description), std::clamp(ascent + descent, 1.0f, kMaxLineHeight),
            std::clamp((ascent - descent) / 2, kMinBaselineBelowMiddle, kMaxBaselineBelowMiddle)};
}

cairo_font_face_t* Fonts::faceOf(PangoFont* font) {
    cairo_scaled_font_t* scaled = font ? pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)) : nullptr;
    if (!scaled) return nullptr;
    cairo_font_face_t* face = cairo_scaled_font_get_font_face(scaled);
    if (m_faces.insert(face).second) cairo_font_face_reference(face);
    return face;
}

}  // namespace engine
