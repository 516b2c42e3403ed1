// A label in the language's font with one span in another colour: "Tap <color=#FF8800>two</color> tiles".
#pragma once

#include "Prelude.h"

class RichLabel : public Label {
public:
    // Takes a language key or a text. Centred lines wrap at `width`. With malformed tags the text is shown whole.
    static RichLabel* createFontLabel(const std::string& text, float size, float width, Color color,
                                      Outline outline = {}, std::optional<Shadow> shadow = {});
    // No lookup and no tags.
    static RichLabel* createWithTTF(TextStyle font, std::string text, Align align, float maxLineWidth) {
        return make<RichLabel>(std::move(text), std::move(font), TextBox{.maxLineWidth = maxLineWidth, .align = align});
    }

    // The letter that ends at a byte of the text, or the one `after` it; 0 when none ends there.
    int getLetterIndex(size_t bytePosition, bool after) const;
    const std::vector<TextSpan>& getSpans() const { return spans(); }
};
