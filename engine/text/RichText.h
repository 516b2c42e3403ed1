// A label made of spans, each in its own style, that wrap as one text. Label's setters restyle every span.
#pragma once

#include "engine/text/Label.h"

namespace engine {

class RichText : public Label {
public:
    static RichText* create(std::vector<TextSpan> spans, const TextBox& box = {}) {
        return make<RichText>(std::move(spans), box);
    }
    bool init(std::vector<TextSpan> spans, const TextBox& box = {});

    void append(TextSpan span);
    const std::vector<TextSpan>& getSpans() const { return spans(); }
};

}  // namespace engine
