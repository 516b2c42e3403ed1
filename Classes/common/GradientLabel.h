// A label whose every glyph shades from the text colour at its top to a second colour at its bottom.
#pragma once

#include "Prelude.h"

class GradientLabel : public Label {
public:
    static GradientLabel* createGradientWithTTF(TextStyle font, std::string text, Align align, float maxLineWidth) {
        return make<GradientLabel>(std::move(text), std::move(font),
                                   TextBox{.maxLineWidth = maxLineWidth, .align = align});
    }

    void enableEndColor(bool enable, Color bottom) { setGradientEnd(enable ? std::optional(bottom) : std::nullopt); }
};
