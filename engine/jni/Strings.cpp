/*
 * Converts text between Java's UTF-16 and standard UTF-8. toUtf8 joins surrogate pairs into code
 * points and encodes them with appendUtf8; toJava decodes with takeCodePoint and splits large code
 * points into pairs. Malformed input costs a replacement character and never stops the conversion.
 */
#include <vector>

#include "engine/jni/Jni.h"

namespace engine::jni {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogate = 0xD800, kLowSurrogate = 0xDC00, kFirstAstral = 0x10000, kLastCodePoint = 0x10FFFF;

// Clearing the low eleven bits maps all of D800 to DFFF onto D800.
bool isSurrogate(char32_t point) { return (point & ~0x7FFu) == kHighSurrogate; }
bool isSurrogateOf(char32_t half, char32_t unit) { return (unit & ~0x3FFu) == half; }

// The text must not be empty. At least one byte is always taken, so toJava's loop comes to an end.
char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC0 || lead >= 0xF8) return kReplacement;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the lead's payload: five bits before one following byte, four before two,
    // three before three.
    char32_t point = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that doesn't fit stays in the text and is read next as a lead of its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        point = point << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // The smallest value each length may encode. The bytes C0 80 would decode to 0, which is below
    // 0x80, so they are refused as overlong.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, kFirstAstral};
    return point < kSmallest[following] || point > kLastCodePoint || isSurrogate(point) ? kReplacement : point;
}

void appendUtf8(std::string& text, char32_t point) {
    constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
    int following = point < 0x80 ? 0 : point < 0x800 ? 1 : point < kFirstAstral ? 2 : 3;
    // U+20AC has two following bytes: the lead is E0 | 2 = E2, then come 82 and AC.
    text += static_cast<char>(kLead[following] | point >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (point >> 6 * following & 0x3F));
}

}  // namespace

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(length + 1);  // the extra zero ends the search for a pair's second half
    env->GetStringRegion(text, 0, length, units.data());

    std::string result;
    result.reserve(length);
    for (jsize i = 0; i < length; ++i) {
        char32_t point = units[i];
        if (isSurrogateOf(kHighSurrogate, point) && isSurrogateOf(kLowSurrogate, units[i + 1])) {
            // D83D and DE00 give 10000 + (3D << 10) + 200 = 1F600, all in hex. The increment skips
            // the second half.
            point = kFirstAstral + ((point - kHighSurrogate) << 10) + (units[++i] - kLowSurrogate);
        }
        appendUtf8(result, isSurrogate(point) ? kReplacement : point);
    }
    return result;
}

LocalRef<jstring> toJava(JNIEnv* env, std::string_view text) {
    std::vector<jchar> units;
    // No sequence yields more units than it has bytes. The extra one gives data() real storage
    // even for an empty text.
    units.reserve(text.size() + 1);
    while (!text.empty()) {
        const char32_t point = takeCodePoint(text);
        if (point < kFirstAstral) {
            units.push_back(static_cast<jchar>(point));
        } else {
            units.push_back(static_cast<jchar>(kHighSurrogate + ((point - kFirstAstral) >> 10)));
            units.push_back(static_cast<jchar>(kLowSurrogate + (point & 0x3FF)));
        }
    }
    const jstring made = env->NewString(units.data(), static_cast<jsize>(units.size()));
    // When the string can't be made, the exception is cleared and the caller gets a null
    // reference.
    if (!made) env->ExceptionClear();
    return {env, made};
}

}  // namespace engine::jni
