/*
 * Reads a command line word by word behind one cursor, m_next. take moves past an option that
 * matches, and value or setting must follow it at once, since their errors name the option by
 * counting back from the cursor.
 */
#include "host/shell/Options.h"

#include <cstdio>
#include <stdexcept>

namespace shell {
namespace {

PixelSize parseSize(const std::string& text) {
    constexpr int kLeast = 100, kMost = 8192;
    PixelSize size;
    char extra = 0;
    // The %c catches trailing text: 800x600 converts two items, while 800x600px converts a third
    // and is refused. Five digits at most keep the numbers within an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &extra) != 2 || size.width < kLeast ||
        size.height < kLeast || size.width > kMost || size.height > kMost) {
        throw std::runtime_error("--size takes WIDTHxHEIGHT, each from 100 to 8192, not " + text);
    }
    return size;
}

}  // namespace

bool OptionReader::take(std::string_view option) {
    if (done() || m_words[m_next] != option) return false;
    ++m_next;
    return true;
}

std::string OptionReader::value() {
    if (done() || m_words[m_next].empty()) throw std::runtime_error(m_words[m_next - 1] + " needs a value");
    return m_words[m_next++];
}

Setting OptionReader::setting() {
    const std::string text = value();
    // The first = divides, so a=b=c sets a to b=c, and a= gives an empty value.
    const size_t equals = text.find('=');
    if (equals == 0 || equals == std::string::npos) {
        throw std::runtime_error(m_words[m_next - 2] + " takes NAME=VALUE, not " + text);
    }
    return {text.substr(0, equals), text.substr(equals + 1)};
}

bool OptionReader::takeCommon(Options& options) {
    if (take("--home")) {
        options.home = value();
    } else if (take("--profile")) {
        options.profile = value();
    } else if (take("--host")) {
        options.hostSettings.push_back(setting());
    } else if (take("--language")) {
        options.language = value();
    } else if (take("--size")) {
        options.size = parseSize(value());
    } else {
        return false;
    }
    return true;
}

// Needs a word to be left, so ask done() first.
std::string OptionReader::operand() {
    const std::string& word = m_words[m_next++];
    if (word.starts_with('-')) throw std::runtime_error("unknown option " + word + " (--help lists them)");
    return word;
}

}  // namespace shell
