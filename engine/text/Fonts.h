// The fonts that text is set in: the package's files, with the system's behind them for missing glyphs.
#pragma once

#include <pango/pangocairo.h>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {

template <auto release>
struct ReleasedBy {
    void operator()(auto* handle) const { release(handle); }
};

using FontDescription = std::unique_ptr<PangoFontDescription, ReleasedBy<pango_font_description_free>>;

class Fonts {
public:
    /// Heights are fractions of the font size.
    struct Font {
        FontDescription description;
        float lineHeight;
        float baselineBelowMiddle;
    };

    static Fonts& shared();
    /// Starts reading the system's font configuration on another thread, which the first font asked for would wait
    /// for otherwise. It belongs where nothing changes the locale any more, since the configuration's numbers are read
    /// in it.
    static void readConfigurationAhead();

    PangoContext* context() const { return m_context; }
    /// A missing or damaged font file is reported, and the system font stands in.
    const Font& find(const std::string& name);
    /// Digits, and the marks written among them, come from this font file in the text of every other family, so that
    /// numbers look alike in every language. No text may name the file, which is known by what it lends alone. Only
    /// the first call counts, and it belongs before the first text; a missing file is reported and changes nothing.
    void setDigitFont(const std::string& name);
    /// Stays valid for good.
    cairo_font_face_t* faceOf(PangoFont* font);

private:
    Fonts();

    FontDescription describeFile(const std::string& name);
    Font measure(FontDescription description) const;
    void lendDigits(PangoFontDescription* description) const;

    PangoFontMap* m_map;
    PangoContext* m_context;
    std::map<std::string, Font> m_fonts;
    /// The family of the digit font's file, whose own text needs no digits lent; empty without a digit font.
    std::string m_digitSource;
    std::set<cairo_font_face_t*> m_faces;
};

}  // namespace engine
