/*
 * Fills a label with several spans and lets more be added, laying out the whole text again each
 * time.
 */
#include "engine/text/RichText.h"

namespace engine {

bool RichText::init(std::vector<TextSpan> spans, const TextBox& box) {
    setBox(box);
    if (!spans.empty()) setSpans(std::move(spans));
    return true;
}

void RichText::append(TextSpan span) {
    std::vector<TextSpan> longer = spans();
    // Even an empty span would count towards the line height.
    std::erase_if(longer, [](const TextSpan& earlier) { return earlier.text.empty(); });
    longer.push_back(std::move(span));
    setSpans(std::move(longer));
}

}  // namespace engine
