/*
 * Turns styled spans and a box into placed glyphs, a cell for each code point and strips for
 * underlines, with y pointing up. A Typesetter joins the spans into one Pango text, breaks it into
 * lines, shrinks or evens them if the box asks for it, and then places them. Finished layouts are
 * shared through a cache whose key holds the box and each span's font, size and text. The language
 * is not in the key, so changing it empties the cache.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/RecentCache.h"
#include "engine/text/Fonts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Of what the layouts hold. Those of the texts that were shown longest ago go first.
constexpr size_t kCachedLayoutBytes = size_t{512} << 10;
// Each new size makes Pango search the fonts again, so text is shaped at this one and its measures are scaled.
constexpr float kShapingSize = 100;
// Each try at shrinking is 4% smaller than the last, so it takes at most 40 steps to get below the
// smallest wrapped scale.
constexpr float kShrinkStep = 0.96f;
// Below this the lines are no longer broken anew, though the text may still be scaled down further
// to fit.
constexpr float kSmallestWrappedScale = 0.2f;
// Both are parts of the font size. At size 50 the underline reaches from 8 to 5 points below the
// baseline.
constexpr float kUnderlineDepth = 0.16f;
constexpr float kUnderlineThickness = 0.06f;

// How much of the spare room lies before the content: none, half or all.
float leadingShare(auto alignment) { return static_cast<float>(alignment) / 2; }

// Korean has blanks between its words, yet Pango would break a line after any syllable.
void keepKoreanWordsWhole(const std::string& text, PangoAttrList* attributes) {
    // One Hangul letter keeps its whole word together, Latin letters included. Indices are bytes:
    // in "ab 한글" the word runs from 3 to 9. The text must be valid UTF-8 by now, which append sees
    // to.
    for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = std::min(text.find_first_of(" \n", start), text.size());
        for (const char* letter = &text[start]; letter < &text[end]; letter = g_utf8_next_char(letter)) {
            if (g_unichar_get_script(g_utf8_get_char(letter)) != G_UNICODE_SCRIPT_HANGUL) continue;
            PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
            whole->start_index = start;
            whole->end_index = end;
            pango_attr_list_insert(attributes, whole);
            break;
        }
    }
}

// Pango shapes the text and breaks the lines. They are stacked here, evenly, so that a glyph from a
// fallback font never pushes its line about.
class Typesetter {
public:
    // The spans and the box are held by reference and must outlive the typesetter.
    Typesetter(const std::vector<TextSpan>& spans, const TextBox& box)
        : m_spans(spans), m_box(box), m_paragraphs(pango_layout_new(Fonts::shared().context())) {
        const std::unique_ptr<PangoAttrList, ReleasedBy<pango_attr_list_unref>> attributes(pango_attr_list_new());
        pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
        for (const TextSpan& span : spans) append(span, attributes.get());
        keepKoreanWordsWhole(m_text, attributes.get());
        // This comes after the spans, so that a set line height replaces the one that their fonts
        // ask for.
        if (box.lineHeight > 0) m_lineHeight = box.lineHeight;
        pango_layout_set_attributes(m_paragraphs.get(), attributes.get());
        pango_layout_set_text(m_paragraphs.get(), m_text.c_str(), static_cast<int>(m_text.size()));
    }

    // To be called once, as the layout is moved out. An empty text keeps the box's size and has no
    // lines or letters.
    TextLayout run() {
        m_layout.size = m_box.size;
        if (m_text.empty()) return m_layout;

        m_layout.shrinkScale = m_box.shrink ? breakLinesToFit() : 1;
        // Without shrinking, a word wider than the line may be broken inside, as nothing else
        // would make it fit.
        if (!m_box.shrink) breakLines(wrapWidth(), PANGO_WRAP_WORD_CHAR);
        if (m_box.balanced)
            evenLines(wrapWidth() / m_layout.shrinkScale, m_box.shrink ? PANGO_WRAP_WORD : PANGO_WRAP_WORD_CHAR);
        placeLines();
        return std::move(m_layout);
    }

private:
    // Pango owns the glyphs, and they last only until the lines are broken again. The width is in
    // points before shrinking.
    struct Line {
        const PangoLayoutLine* glyphs;
        float width;
    };

    float toPoints(int pangoUnits) const { return static_cast<float>(pangoUnits) / PANGO_SCALE * m_pointsPerShaped; }

    void append(const TextSpan& span, PangoAttrList* attributes) {
        const Fonts::Font& font = Fonts::shared().find(span.style.font);
        const float size = std::max(span.style.size, 1.0f);
        // The largest values among the spans serve every line, so all lines are equally high.
        m_lineHeight = std::max(m_lineHeight, font.lineHeight * size);
        m_baselineBelowMiddle = std::max(m_baselineBelowMiddle, font.baselineBelowMiddle * size);

        // The first span is shaped at kShapingSize and the others in proportion. With sizes 48 and
        // 24, a shaped unit is 0.48 points and the spans are shaped at 100 and 50.
        if (m_spanEnds.empty()) m_pointsPerShaped = size / kShapingSize;
        pango_font_description_set_absolute_size(font.description.get(),
                                                 std::round(size / m_pointsPerShaped * PANGO_SCALE));
        // The attribute takes its own copy of the description, so the shared one can be resized
        // for the next span.
        PangoAttribute* attribute = pango_attr_font_desc_new(font.description.get());
        attribute->start_index = m_text.size();
        // Replacing invalid bytes can change the length, so the offsets are taken from m_text and
        // not from the span.
        const std::unique_ptr<char, ReleasedBy<g_free>> valid(
            g_utf8_make_valid(span.text.data(), std::ssize(span.text)));
        m_text += valid.get();
        attribute->end_index = m_text.size();
        pango_attr_list_insert(attributes, attribute);
        m_spanEnds.push_back(static_cast<int>(m_text.size()));
    }

    // The box's width goes before the maximum line width; 0 is unlimited. Without wrapping it
    // still limits how wide the shrunk text may be.
    float widthLimit() const { return m_box.size.width > 0 ? m_box.size.width : m_box.maxLineWidth; }
    float wrapWidth() const { return m_box.wrap ? widthLimit() : 0; }

    void breakLines(float width, PangoWrapMode mode) {
        pango_layout_set_wrap(m_paragraphs.get(), mode);
        // For Pango, -1 means that lines end only at line breaks in the text.
        pango_layout_set_width(m_paragraphs.get(), width > 0 ? pango_units_from_double(width / m_pointsPerShaped) : -1);
        m_lines.clear();
        m_textSize = {};
        for (const GSList* item = pango_layout_get_lines_readonly(m_paragraphs.get()); item; item = item->next) {
            const auto* line = static_cast<const PangoLayoutLine*>(item->data);
            int lineWidth = 0;
            for (const GSList* run = line->runs; run; run = run->next) {
                lineWidth += pango_glyph_string_get_width(static_cast<const PangoGlyphItem*>(run->data)->glyphs);
            }
            m_lines.push_back({line, toPoints(lineWidth)});
            m_textSize = {std::max(m_textSize.width, toPoints(lineWidth)), m_textSize.height + m_lineHeight};
        }
    }

    // The largest scale, up to 1, at which the present lines fit.
    float fittingScale() const {
        float scale = 1;
        if (widthLimit() > 0 && m_textSize.width > 0) scale = std::min(scale, widthLimit() / m_textSize.width);
        if (m_box.size.height > 0) scale = std::min(scale, m_box.size.height / m_textSize.height);
        return scale;
    }

    // Smaller text is the same text in a wider box. Words stay whole.
    float breakLinesToFit() {
        // A try is accepted once its lines fit at no less than the next step's scale. At 0.96 a
        // box 300 wide is broken at 312.5; if those lines fit at 0.93, that exceeds the next step,
        // 0.9216, and 0.93 itself is returned.
        for (float scale = 1;; scale *= kShrinkStep) {
            breakLines(wrapWidth() / scale, PANGO_WRAP_WORD);
            // More width cannot help a single line, nor lines that do not wrap.
            const bool mayRewrap = wrapWidth() > 0 && m_lines.size() > 1 && scale > kSmallestWrappedScale;
            if (!mayRewrap || fittingScale() >= scale * kShrinkStep) return fittingScale();
        }
    }

    // The narrowest width that keeps the number of lines, found by halving. Words stay whole in the narrower lines.
    void evenLines(float width, PangoWrapMode mode) {
        constexpr int kHalvings = 12;
        const size_t lines = m_lines.size();
        if (width <= 0 || lines < 2) return;
        // With two lines in a width of 600 the search starts between 200 and 600 and tries 400
        // first. Twelve halvings leave a gap of about 0.1.
        float fits = width, tooNarrow = width / static_cast<float>(lines + 1);
        for (int i = 0; i < kHalvings; ++i) {
            const float tried = (fits + tooNarrow) / 2;
            // A whole word can stick out of its line without adding another, so the width is
            // checked as well as the count.
            breakLines(tried, PANGO_WRAP_WORD);
            (m_lines.size() == lines && m_textSize.width <= tried ? fits : tooNarrow) = tried;
        }
        // The last try may have failed, so the lines are broken once more at the width that fits.
        // If nothing narrower did, the caller's mode brings back the lines as they were.
        breakLines(fits, fits < width ? PANGO_WRAP_WORD : mode);
    }

    void placeLines() {
        const float scale = m_layout.shrinkScale;
        Size& size = m_layout.size;
        // A side without a limit takes the text's size in whole points. The small deduction keeps
        // a rounding error from adding one: 120.0004 becomes 120, not 121.
        if (size.width <= 0) size.width = std::ceil(m_textSize.width * scale - 0.001f);
        if (size.height <= 0) size.height = std::ceil(m_textSize.height * scale - 0.001f);
        m_layout.fits = m_textSize.width * scale <= size.width + 1 && m_textSize.height * scale <= size.height + 1;
        m_layout.lineCount = static_cast<int>(m_lines.size());
        // placeRun needs this index, so it is built before any line is placed.
        indexLetters();

        const float lineHeight = m_lineHeight * scale;
        // In a box 100 high, text 60 high starts at 100, 80 or 60, as none, half or all of the
        // spare room lies above it.
        float top = size.height - (size.height - m_textSize.height * scale) * leadingShare(m_box.verticalAlign);
        for (const Line& line : m_lines) {
            Vec2 pen{(size.width - line.width * scale) * leadingShare(m_box.align), top - lineHeight / 2};
            for (const GSList* run = line.glyphs->runs; run; run = run->next) {
                placeRun(*static_cast<const PangoGlyphItem*>(run->data), pen);
            }
            top -= lineHeight;
        }
    }

    // Bytes of the form 10xxxxxx continue a UTF-8 letter and share its index: the three bytes of
    // "aé" give 0, 1, 1.
    void indexLetters() {
        int letter = -1;
        for (const char byte : m_text) {
            const bool continues = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
            m_letterAtByte.push_back(continues ? letter : ++letter);
        }
        m_layout.letters.resize(letter + 1);
    }

    // Finds the first span that ends after the byte, which passes over empty spans. With ends 2,
    // 2, 3, byte 2 belongs to span 2.
    int spanAt(int byte) const {
        return static_cast<int>(std::ranges::upper_bound(m_spanEnds, byte) - m_spanEnds.begin());
    }

    // The pen is on the middle of the line.
    void placeRun(const PangoGlyphItem& run, Vec2& pen) {
        const float scale = m_layout.shrinkScale;
        const float lineHeight = m_lineHeight * scale;
        const float baseline = pen.y - m_baselineBelowMiddle * scale;
        cairo_font_face_t* face = Fonts::shared().faceOf(run.item->analysis.font);

        for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& glyph = run.glyphs->glyphs[i];
            const int byte = run.item->offset + run.glyphs->log_clusters[i];
            const int letter = m_letterAtByte[byte];
            const int span = spanAt(byte);
            const float fontSize = m_spans[span].style.size * scale;
            const float advance = toPoints(glyph.geometry.width) * scale;

            // A glyph that cannot or need not be drawn is left out, but its advance still widens
            // the cell and moves the pen.
            if (face && glyph.glyph != PANGO_GLYPH_EMPTY && (glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG) == 0) {
                // Pango's y offsets point down, hence the minus.
                const Vec2 origin{pen.x + toPoints(glyph.geometry.x_offset) * scale,
                                  baseline - toPoints(glyph.geometry.y_offset) * scale};
                m_layout.glyphs.push_back({face, glyph.glyph, fontSize, origin, letter, span});
            }

            Rect& cell = m_layout.letters[letter];
            // A height of 0 marks a cell that no glyph has reached yet; further glyphs of the same
            // letter widen it. Letters without a glyph of their own, such as a line break or the
            // later part of a ligature, keep an empty cell.
            if (cell.height == 0) cell = {{pen.x, pen.y - lineHeight / 2}, {0, lineHeight}};
            cell.width += advance;

            // Strips are made for every span, underlined or not, so that switching the underline
            // needs no new layout. The first glyph of a run always starts one, so there is a last
            // strip to widen.
            if (i == 0 || m_layout.runs.back().span != span) {
                const Rect underline{{pen.x, baseline - kUnderlineDepth * fontSize},
                                     {0, kUnderlineThickness * fontSize}};
                m_layout.runs.push_back({underline, span});
            }
            m_layout.runs.back().underline.width += advance;
            pen.x += advance;
        }
    }

    const std::vector<TextSpan>& m_spans;
    const TextBox& m_box;
    std::unique_ptr<PangoLayout, ReleasedBy<g_object_unref>> m_paragraphs;
    std::string m_text;
    std::vector<int> m_spanEnds;
    std::vector<int> m_letterAtByte;
    float m_pointsPerShaped = 1;
    float m_lineHeight = 0;
    float m_baselineBelowMiddle = 0;
    std::vector<Line> m_lines;
    Size m_textSize;
    TextLayout m_layout;
};

// Whatever moves a glyph must be part of the key. Colours, outline, shadow and underline do not,
// so labels that differ only in these share a layout.
std::string cacheKey(const std::vector<TextSpan>& spans, const TextBox& box) {
    std::string key = fmt::format("{} {} {} {} {} {} {} {} {}", box.size.width, box.size.height, box.maxLineWidth,
                                  static_cast<int>(box.align), static_cast<int>(box.verticalAlign), box.lineHeight,
                                  box.wrap, box.balanced, box.shrink);
    for (const TextSpan& span : spans) {
        // The length goes before the text, so that a "|" inside it is not taken for the start of
        // another span.
        key += fmt::format("|{} {} {} {}", span.style.font, span.style.size, span.text.size(), span.text);
    }
    return key;
}

auto& cachedLayouts() {
    static RecentCache<std::string, std::shared_ptr<const TextLayout>> cache(kCachedLayoutBytes);
    return cache;
}

size_t bytesOf(const std::string& key, const TextLayout& layout) {
    return sizeof(TextLayout) + key.capacity() + layout.glyphs.capacity() * sizeof(TextLayout::Glyph) +
           layout.runs.capacity() * sizeof(TextLayout::Run) + layout.letters.capacity() * sizeof(Rect);
}

}  // namespace

std::shared_ptr<const TextLayout> TextLayout::of(const std::vector<TextSpan>& spans, const TextBox& box) {
    auto& cache = cachedLayouts();
    const std::string key = cacheKey(spans, box);
    if (const auto* found = cache.find(key)) return *found;
    auto layout = std::make_shared<const TextLayout>(Typesetter(spans, box).run());
    cache.add(key, layout, bytesOf(key, *layout));
    // Trimming may drop any layout from the cache, but labels that hold it keep it alive.
    cache.trim();
    return layout;
}

// Labels keep their present layout until something lays them out again.
void TextLayout::setLanguage(const std::string& tag) {
    pango_context_set_language(Fonts::shared().context(), pango_language_from_string(tag.c_str()));
    cachedLayouts().clear();
}

}  // namespace engine
