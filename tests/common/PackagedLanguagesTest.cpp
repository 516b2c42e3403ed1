// The language files and fonts as they are baked.
#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <map>

#include "common/LocalizedJsonChecker.h"
#include "engine/text/TextLayout.h"
#include "support/KitTest.h"

namespace {

class PackagedLanguages : public KitTest {
protected:
    ~PackagedLanguages() override { LocalizedJsonChecker::destroyInstance(); }
};

// The characters of one font file, without the fallbacks that this machine happens to have.
class Repertoire {
public:
    explicit Repertoire(const std::string& font) {
        const std::string path = Files::resolve(font);
        FcFileScan(m_faces.get(), nullptr, nullptr, nullptr, reinterpret_cast<const FcChar8*>(path.c_str()), FcTrue);
        if (m_faces->nfont > 0) FcPatternGetCharSet(m_faces->fonts[0], FC_CHARSET, 0, &m_characters);
    }

    bool has(char32_t character) const { return m_characters && FcCharSetHasChar(m_characters, character); }

private:
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> m_faces{FcFontSetCreate(), FcFontSetDestroy};
    FcCharSet* m_characters = nullptr;
};

// Line breaks, joiners and direction marks.
bool isInvisible(char32_t c) { return c == '\n' || (c >= 0x200B && c <= 0x200F) || (c >= 0x2060 && c <= 0x2069); }

// A font for another script may borrow plain Latin and punctuation, but no word may change font halfway.
bool mayBeBorrowed(char32_t c) { return c < 0xC0 || (c >= 0x2010 && c <= 0x202F); }

TEST_F(PackagedLanguages, AllPassTheChecker) {
    auto* checker = LocalizedJsonChecker::getInstance();
    EXPECT_TRUE(checker->init()) << checker->getReport();
}

TEST_F(PackagedLanguages, NeedNoGlyphThatTheirFontsLack) {
    const Repertoire fallback("fonts/NotoSans-Bold.ttf");
    for (const auto& [code, name] : LocalizedJsonChecker::languages()) {
        LocalizedMgr::setPreferredLanguage(code);
        const Repertoire own(LocalizedMgr::getFont());

        rapidjson::Document texts;
        texts.Parse(Files::read(LocalizedJsonChecker::getLanguageFilePath(code)).c_str());
        ASSERT_TRUE(texts.IsObject()) << code;
        for (const auto& [key, text] : texts.GetObject()) {
            for (const char32_t character : std::filesystem::path(text.GetString()).u32string()) {
                EXPECT_TRUE(isInvisible(character) || own.has(character) ||
                            (mayBeBorrowed(character) && fallback.has(character)))
                    << fmt::format("{}: U+{:04X} in {}", code, uint32_t(character), key.GetString());
            }
        }
    }
}

TEST_F(PackagedLanguages, WriteTheirNumbersInOneFontWhateverTheScript) {
    // The font of each glyph, by the code point that it stands for.
    const auto facesOf = [](const std::string& text, const std::string& font) {
        const auto layout = TextLayout::of({{text, {.font = font, .size = 40}}}, {});
        std::map<int, _cairo_font_face*> faces;
        for (const TextLayout::Glyph& glyph : layout->glyphs) faces[glyph.letter] = glyph.face;
        return faces;
    };
    const auto* lent = facesOf("ก1", "fonts/tahomabd.ttf").at(1);
    EXPECT_NE(lent, facesOf("1", "Helvetica-Bold").at(0));
    // Beside a word a number takes the language of its script; alone, as on a count, that of the screen.
    const struct {
        const char *font, *letter, *language;
    } scripts[] = {{"fonts/tahomabd.ttf", "ก", "en"},           {"fonts/NotoSansArabic-Bold.ttf", "ب", "en"},
                   {"fonts/vistaBold.ttf", "日", "en"},         {"fonts/tahomabd.ttf", "", "th"},
                   {"fonts/NotoSansArabic-Bold.ttf", "", "ar"}, {"fonts/vistaBold.ttf", "", "ja"}};
    for (const auto& [font, letter, language] : scripts) {
        TextLayout::setLanguage(language);
        const auto faces = facesOf(std::string(letter) + "1:2", font);
        const int first = *letter ? 1 : 0;
        ASSERT_EQ(faces.size(), first + 3u) << font;
        if (first) EXPECT_NE(faces.at(0), lent) << font;
        for (int digit = first; digit < first + 3; ++digit) EXPECT_EQ(faces.at(digit), lent) << font << " " << language;
    }
    TextLayout::setLanguage("en");
}

}  // namespace
