/*
 * Turns a key or text into a label of up to three spans: what precedes the first pair of colour
 * tags, the coloured part and the rest. The lookup comes before the split, so a translation can
 * carry its own tags.
 */
#include "common/RichLabel.h"

#include <charconv>

#include "common/LocalizedMgr.h"
#include "common/UIResMgr.h"

namespace {

constexpr std::string_view kOpening = "<color=", kClosing = "</color>";
constexpr size_t kOpeningLength = std::string_view("<color=#RRGGBB>").size();

std::optional<Color> colorOfTag(std::string_view tag) {
    const std::string_view digits = tag.substr(kOpening.size() + 1, 6);
    unsigned rgb = 0;
    // from_chars stops at the first character that is no hex digit, so FF88G0 ends short and is
    // refused.
    if (!tag.ends_with('>') || std::from_chars(digits.begin(), digits.end(), rgb, 16).ptr != digits.end()) return {};
    return Color(rgb >> 16, rgb >> 8 & 255, rgb & 255);
}

std::vector<TextSpan> splitAtTags(const std::string& text, const TextStyle& plain) {
    const size_t opening = text.find(kOpening), closing = text.find(kClosing);
    if (opening == std::string::npos && closing == std::string::npos) return {{text, plain}};

    // With no opening tag this sum wraps round to 14, so the test below checks opening as well.
    const size_t inside = opening + kOpeningLength;
    const bool paired = opening != std::string::npos && closing != std::string::npos && inside <= closing;
    const auto color = paired ? colorOfTag(std::string_view(text).substr(opening, kOpeningLength)) : std::nullopt;
    if (!color) {
        log("malformed colour tags in \"{}\"", text);
        return {{text, plain}};
    }
    TextStyle marked = plain;
    marked.color = *color;
    // For the example in the header, opening is 4, inside 19 and closing 22, which gives "Tap ",
    // "two" and " tiles".
    return {{text.substr(0, opening), plain},
            {text.substr(inside, closing - inside), marked},
            {text.substr(closing + kClosing.size()), plain}};
}

}  // namespace

RichLabel* RichLabel::createFontLabel(const std::string& text, float size, float width, Color color, Outline outline,
                                      std::optional<Shadow> shadow) {
    const TextStyle plain = UIResMgr::languageStyle(size, color, outline, shadow);
    const std::string shown = LocalizedMgr::getLocalizedString(text);
    auto* label = createWithTTF(plain, "", Align::Centre, width);
    label->setSpans(splitAtTags(shown, plain));
    if (shown != text) label->setKey(text);
    return label;
}

// UTF-8 bytes of the form 10xxxxxx continue a letter. In "aéb" two letters precede byte 3, so it
// gives 1, or 2 with `after`; byte 2 lies inside é and gives 0.
int RichLabel::getLetterIndex(size_t bytePosition, bool after) const {
    const std::string text = getText();
    const auto startsLetter = [](char byte) { return (byte & 0xC0) != 0x80; };
    if (bytePosition == 0 || bytePosition > text.size() || !startsLetter(text[bytePosition])) return 0;
    return static_cast<int>(std::count_if(text.begin(), text.begin() + bytePosition, startsLetter)) - (after ? 0 : 1);
}
