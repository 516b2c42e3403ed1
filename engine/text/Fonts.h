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

    PangoContext* context() const { return m_context; }
    /// A missing or damaged font file is reported, and the system font stands in.
    const Font& find(const std::string& name);
    /// Stays valid for good.
    cairo_font_face_t* faceOf(PangoFont* font);

private:
    Fonts();

    FontDescription describeFile(const std::string& name);
    Font measure(FontDescription description) const;

    PangoFontMap* m_map;
    PangoContext* m_context;
    std::map<std::string, Font> m_fonts;
    std::set<cairo_font_face_t*> m_faces;
};

}  // namespace engine
